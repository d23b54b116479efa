#include "file/ChannelFileLayout.h"

namespace {

LineKind lineKind(FieldKind kind)
{
    switch (kind) {
    case FieldKind::List:
        return LineKind::Position;
    case FieldKind::Band:
        return LineKind::Band;
    case FieldKind::Switch:
        return LineKind::Switch;
    case FieldKind::Number:
        return LineKind::Number;
    case FieldKind::Text:
        return LineKind::Text;
    }
    // Reached by no listed kind; it falls back to a line that holds nothing.
    return LineKind::Empty;
}

} // namespace

const std::array<ChannelFileLine, SettingsLineCount> &channelFileLines()
{
    // The lambda runs on the first call only, and later calls return the same table.
    static const std::array<ChannelFileLine, SettingsLineCount> lines = [] {
        std::array<ChannelFileLine, SettingsLineCount> layout;
        layout[0] = {QString::fromLatin1(ChannelFileHeader), LineKind::Header, -1};
        for (const SettingsField &field : settingsFields()) {
            // Fields with no file line (0 or less) are left out; lines that no field claims keep
            // the default Empty entry, and at() throws on a line beyond 68.
            if (field.fileLine > 0)
                layout.at(size_t(field.fileLine - 1)) = {field.key + QLatin1Char(' '), lineKind(field.kind), field.id};
        }
        return layout;
    }();
    return lines;
}
