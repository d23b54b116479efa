/*
 * Compares two memory images over a write plan's blocks. Differing blocks are found by their
 * bytes, both images are decoded against a context configuration, and field differences come from
 * comparing the decoded configurations. Each differing block whose channel is not already listed
 * is then applied alone to the before image. If that shows no field change, or any decode fails,
 * the block is reported by its raw bytes.
 */
#include "file/ImageDiff.h"

#include "model/BlockName.h"
#include "model/ImageDecoder.h"
#include "model/MemoryImage.h"
#include "model/RadioConfig.h"

#include <algorithm>

namespace {

QByteArray bytesOf(const MemoryImage &image, const WriteBlock &block)
{
    return image.block(block.address, int(block.data.size()));
}

// What a channel file shows, and the password, which the radio holds but no channel file does.
ConfigDiff radioDiff(const RadioConfig &before, const RadioConfig &after)
{
    ConfigDiff diff = diffConfigs(before, after);
    const QString was = before.text(TextId::Password);
    const QString is = after.text(TextId::Password);
    if (was != is)
        diff.settings.push_back({textSpec(TextId::Password).key, was, is});
    return diff;
}

bool showsChannel(const ConfigDiff &diff, int channel)
{
    return std::any_of(diff.channels.begin(), diff.channels.end(), [channel](const ChannelDifference &c) { return c.channel == channel; });
}

} // namespace

// Copies context's value words and each list's entries and position into config before applyImage
// decodes the image into it, so its values read as they would in context.
Error decodeImageLike(const MemoryImage &image, const RadioConfig &context, RadioConfig &config)
{
    config.setValueTexts(context.valueTexts());
    for (int id = 0; id < countOf<ListId>(); ++id) {
        const ListField &list = context.list(ListId(id));
        config.setListEntries(ListId(id), list.entries);
        config.setList(ListId(id), list.position);
    }
    return applyImage(image, config).error;
}

ImageDiff diffImages(const MemoryImage &before, const MemoryImage &after, const WritePlan &plan, const RadioConfig &context)
{
    ImageDiff diff;
    std::vector<const WriteBlock *> differing;
    for (const WriteBlock &block : plan)
        if (bytesOf(before, block) != bytesOf(after, block))
            differing.push_back(&block);
    if (differing.empty())
        return diff;

    RadioConfig was;
    RadioConfig is;
    // If either image fails to decode, every differing block is reported by bytes and no field
    // differences are given.
    if (decodeImageLike(before, context, was).failed() || decodeImageLike(after, context, is).failed()) {
        for (const WriteBlock *block : differing)
            diff.blocks.push_back({block->address, bytesOf(before, *block), bytesOf(after, *block)});
        diff.decoded = false;
        return diff;
    }
    diff.fields = radioDiff(was, is);
    // A block whose change alone shows in no field is named by its address.
    // A channel already listed needs no such test: it is named either way.
    for (const WriteBlock *block : differing) {
        const int channel = channelAtBlock(block->address);
        // A block whose channel number is positive and already appears in the field differences
        // needs no further test.
        if (channel > 0 && showsChannel(diff.fields, channel))
            continue;
        // Applying only this block to the before image tests whether its change alone is visible
        // in the decoded fields.
        MemoryImage alone = before;
        alone.setBlock(block->address, bytesOf(after, *block));
        RadioConfig changed;
        if (decodeImageLike(alone, context, changed).failed() || radioDiff(was, changed).isEmpty())
            diff.blocks.push_back({block->address, bytesOf(before, *block), bytesOf(after, *block)});
    }
    return diff;
}
