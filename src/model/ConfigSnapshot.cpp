/*
 * Compares two settings states field by field and returns false at the first difference.
 */
#include "ConfigSnapshot.h"

namespace {

bool sameList(ListId id, const ListField &a, const ListField &b)
{
    // For a list that is not a band list, only its position and enabled state count.
    return a.position == b.position && a.enabled == b.enabled
        && (listSpec(id).kind != FieldKind::Band || a.entries == b.entries);
}

} // namespace

bool sameSettings(const SettingsState &a, const SettingsState &b)
{
    for (int i = 0; i < countOf<ListId>(); ++i) {
        if (!sameList(ListId(i), a.lists[size_t(i)], b.lists[size_t(i)]))
            return false;
    }
    for (size_t i = 0; i < a.switches.size(); ++i) {
        if (a.switches[i].on != b.switches[i].on || a.switches[i].enabled != b.switches[i].enabled)
            return false;
    }
    for (size_t i = 0; i < a.texts.size(); ++i) {
        if (a.texts[i].text != b.texts[i].text || a.texts[i].enabled != b.texts[i].enabled)
            return false;
    }
    // Switches and texts compare only their value and enabled state; numbers compare as whole
    // arrays.
    return a.numbers == b.numbers;
}
