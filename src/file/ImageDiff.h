#pragma once

#include "file/ConfigDiff.h"
#include "model/Error.h"
#include "model/WriteEncoder.h"

#include <vector>

class MemoryImage;
class RadioConfig;

// What differs between two memory images of the radio within the blocks of a
// write: by channel and field and by setting, as a channel file shows them,
// with the password as a setting; and by block where bytes differ that no
// field shows (the cleared region, the first channel in the band, an empty
// channel's alias as FF or as spaces) or an image cannot be decoded.
struct BlockDifference {
    int address;
    QByteArray before;
    QByteArray after;
};

struct ImageDiff {
    ConfigDiff fields;
    std::vector<BlockDifference> blocks; // in the order of the write
    bool decoded = true;                 // false: an image could not be decoded, every differing block is named
    bool isEmpty() const { return fields.isEmpty() && blocks.empty(); }
};

// Both images are decoded as a read into `context` would be: with its value
// words and its list entries, so that values read as that configuration shows them.
ImageDiff diffImages(const MemoryImage &before, const MemoryImage &after, const WritePlan &plan, const RadioConfig &context);

// Decodes an image into `config` as a read into `context` would: config takes
// context's value words and list entries first. Fails, naming the block, on an
// image that holds no valid configuration.
Error decodeImageLike(const MemoryImage &image, const RadioConfig &context, RadioConfig &config);
