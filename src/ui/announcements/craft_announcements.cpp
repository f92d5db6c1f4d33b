// The craft screens that hear of the craft answer: the item craft screen, a time dungeon's craft station and the
// exchange page of the reward centre. A result goes only to a station whose request waits for it, so that a station
// that asked nothing keeps no answer for a request it has yet to send.
#include "net/features/craft_announcements.h"

#include "ui/screens/blacksmith/ui_item_craft.h"
#include "ui/screens/dungeons/ui_time_dungeon_craft.h"
#include "ui/screens/progress/ui_chanage_event.h"

namespace halcyra::CraftAnnouncements {
namespace {

template <class Each>
void ForOpenStations(Each each) {
    if (UIItemCraft::instance) each(*UIItemCraft::instance);
    if (UITimeDungeonCraft::instance) each(*UITimeDungeonCraft::instance);
}

}  // namespace

void Crafted(int recipeIndex, const TXGameTable::XML_Item& product, int count) {
    ForOpenStations([&](UICraftStation& station) {
        if (!station.isDelay) return;
        station.craft_index = recipeIndex;
        station.OpenResult(product, count);
        station.isRecv = true;
    });
}

void Exchanged() {
    if (UIChanageEvent::instance) UIChanageEvent::instance->RefreshItemData(true);
}

void Refused(int code) {
    ForOpenStations([&](UICraftStation& station) { station.Refused(code); });
}

}  // namespace halcyra::CraftAnnouncements
