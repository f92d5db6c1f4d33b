/*
 * Fills the raid page with an icon for each raid row of the game data and shows the page once the
 * grid is laid out. RefreshRaidicon later refills a single icon, found by its raid index, without
 * rebuilding the others.
 */
#include "ui/screens/guild/ui_guild_raid.h"

#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "engine/ui/grid.h"
#include "ui/screens/guild/ui_guild_raid_icon.h"
#include "ui/screens/guild/ui_guild_raid_popup.h"

namespace halcyra {

using TXGameTable::XML_GameData_guild_raid_dungeon_info;
using TXGameTable::XML_GameData_Table;

HALCYRA_COMPONENT(UIGuildRaid);

void UIGuildRaid::Describe(Type<UIGuildRaid>& type) {
    type.Base<UIPopupBase>();
    type.Field("raidRoot", &UIGuildRaid::raidRoot);
    type.Field("openPopupObj", &UIGuildRaid::openPopupObj);
    type.Method("Close", &UIGuildRaid::Close);
}

// Showing the page puts it on the popup stack, so the back action closes it.
void UIGuildRaid::OpenRaidWindow() {
    // The popup may still show a raid from an earlier visit, so it closes first.
    openPopupObj->close();
    std::vector<Row<XML_GameData_guild_raid_dungeon_info>> raids;
    for (const XML_GameData_guild_raid_dungeon_info& raid : GetTable<XML_GameData_Table>()->GuildRaids()) {
        // Each entry is built from the address of the table's own row, not from a loop copy.
        raids.emplace_back(&raid);
    }
    guildRaidIcons.Show(raids, &UIGuildRaidIcon::SetRaidInfo,
                        [](const auto& raid) { return "Raid" + std::to_string(raid->index); });
    raidRoot->RepositionAndRewind();
    SetActive(true);
}

void UIGuildRaid::RefreshRaidicon(int index) {
    if (const auto icon = guildRaidIcons.Find(&UIGuildRaidIcon::raidindex, index)) icon->refresh();
}

void UIGuildRaid::Close() {
    SetActive(false);
}

}  // namespace halcyra
