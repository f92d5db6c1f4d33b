/*
 * Shows the rewards of a cleared guild raid and takes the player out of the map. SetInfo fills the
 * labels and icons, closes the gaps between the icons and starts the delay before a touch is
 * accepted. The touch, hiding and destruction all end in LeaveOnce, where isExit lets only the
 * first of them send the packets.
 */
#include "ui/screens/guild/ui_guild_raid_result.h"

#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "net/network_send.h"
#include "ui/screens/guild/guild_raid_rewards.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kClearedText = 20154;

}  // namespace

HALCYRA_COMPONENT(UIGuildRaidResult);

void UIGuildRaidResult::Describe(Type<UIGuildRaidResult>& type) {
    type.Field("textLabel", &UIGuildRaidResult::textLabel);
    type.Field("guildRewardDiaLabel", &UIGuildRaidResult::guildRewardDiaLabel);
    type.Field("guildRewardGoldLabel", &UIGuildRaidResult::guildRewardGoldLabel);
    type.Field("guildRewardExpLabel", &UIGuildRaidResult::guildRewardExpLabel);
    type.Field("itemicons", &UIGuildRaidResult::itemicons);
    type.Field("itemNames", &UIGuildRaidResult::itemNames);
    type.Field("touchObj", &UIGuildRaidResult::touchObj);
    type.Method("clickOk", &UIGuildRaidResult::clickOk);
}

void UIGuildRaidResult::OnDestroy() {
    // Covers a result that is destroyed without a touch; after an earlier leave this does nothing.
    LeaveOnce();
    if (instance == this) instance = nullptr;
}

void UIGuildRaidResult::SetInfo(Row<TXGameTable::XML_GameData_guild_raid_dungeon_info> raidinfo) {
    if (!raidinfo) return;
    textLabel->SetText(CommonUtil::GetSystemStr(kClearedText, CommonUtil::GetDifficultyText(raidinfo->difficulty)));
    ShowGuildRaidRewards(*raidinfo, {guildRewardDiaLabel, guildRewardGoldLabel, guildRewardExpLabel}, itemicons,
                         itemNames);
    // Has to follow the filling of the rewards, as it reads which icons are active.
    CenterShownRewards();
    StartRoutine(delay());
}

void UIGuildRaidResult::clickOk() {
    LeaveOnce();
}

Routine UIGuildRaidResult::delay() {
    touchObj->SetActive(false);
    co_await Seconds(kTouchDelaySeconds);
    // The reference is tested again because the object may have gone during the wait.
    if (touchObj) touchObj->SetActive(true);
}

// The column of an empty slot gives up its room, so that the rewards stand in the middle of their row.
void UIGuildRaidResult::CenterShownRewards() {
    Ref<Node> row;
    for (const Ref<UIPopupItemIcon>& icon : itemicons) {
        const Ref<Node> column = icon->GetNode().Parent();
        if (!column) continue;
        // Takes the icon's own flag, not its visibility: under a hidden column the icon would
        // count as hidden, and the column could not come back.
        column->SetActive(icon->GetNode().ActiveSelf());
        // The last column found decides which row is laid out again, so the icons are expected to
        // share one row.
        row = column->Parent();
    }
    if (const Ref<Widget> widget = row ? row->Get<Widget>() : Ref<Widget>()) widget->Reflow();
}

void UIGuildRaidResult::LeaveOnce() {
    if (isExit) return;
    // Set before anything is sent, so a hide or destroy that follows finds the leave already done.
    // It is not reset here, so one result leaves at most once.
    isExit = true;
    const Shared<PlayerData> player = LocalPlayer();
    if (player && !player->List_PartyMembers.empty()) Network_Send::instance->C2G_Party_Leave();
    Network_Send::instance->C2G_Exit_Dungeon_Packet();
}

}  // namespace halcyra
