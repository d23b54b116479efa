/*
 * Replays decoded radio values onto a RadioConfig in list order, each through the setter for its
 * kind, so later changes see what earlier ones set.
 */
#include "ConfigChange.h"

#include "RadioConfig.h"

void applyChanges(const ConfigChanges &changes, RadioConfig &config)
{
    for (const ConfigChange &c : changes) {
        switch (c.kind) {
        case ConfigChange::Kind::List:
            config.setList(ListId(c.id), c.value);
            break;
        case ConfigChange::Kind::Switch:
            // Any nonzero value turns the switch on.
            config.setSwitch(SwitchId(c.id), c.value != 0);
            break;
        case ConfigChange::Kind::Number:
            config.setNumber(NumberId(c.id), c.value);
            break;
        case ConfigChange::Kind::Text:
            config.setText(TextId(c.id), c.text);
            break;
        case ConfigChange::Kind::BandRange:
            // A band range arrives as text, not as a position, so it goes through selectOrAppend
            // rather than setList.
            config.selectOrAppend(ListId(c.id), c.text);
            break;
        case ConfigChange::Kind::Channel:
            config.setChannel(c.id, c.record);
            break;
        }
    }
}
