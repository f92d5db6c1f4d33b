// The craft screens that hear of the craft answer: the item craft screen and a time dungeon's craft station.
#include "net/features/craft_announcements.h"

#include "ui/screens/blacksmith/ui_item_craft.h"
#include "ui/screens/dungeons/ui_time_dungeon_craft.h"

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
        station.craft_index = recipeIndex;
        station.OpenResult(product, count);
        station.isRecv = true;
    });
}

void Refused(int code) {
    ForOpenStations([&](UICraftStation& station) { station.Refused(code); });
}

}  // namespace halcyra::CraftAnnouncements
