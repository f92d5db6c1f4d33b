/*
 * Lets the player choose a raid boss and a difficulty, shows the limits and rewards, and asks the
 * server for matching. Init starts from the player's PLAY_RAID_INDEX and works out the boss tab,
 * the difficulty tab and whether the entry is free or costs a ticket. A tab click updates the
 * current numbers and ends in SetInfo, which fills the screen from the table row for
 * currRaidIndex(). SetInfo also stores the level limit that OnRequest_Matching later checks, so
 * the row has to be shown before a request is made.
 */
#include "ui/screens/dungeons/ui_raid.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "base/numbers.h"
#include "data/records/character_status.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/spawn_tables.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "ui/hud/game_talk_ui.h"
#include "ui/screens/dungeons/ui_dungeon_base.h"
#include "ui/screens/dungeons/ui_raid_searching_btn.h"
#include "ui/shell/reward_slots.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using namespace TXGameTable;

constexpr int kNoEntryText = 20009;
constexpr int kInPartyText = 20010;
constexpr int kAlreadyMatchingText = 20178;
constexpr std::string_view kTicketSubType = "isc_raid_dungeon_ticket";

// The result can be empty when no row has this index, and both callers test for that.
Row<XML_GameData_raid_dungeonData> RaidRow(int index) {
    return FindRow(GetTable<XML_GameData_Table>()->RaidDungeons(), &XML_GameData_raid_dungeonData::index, index);
}

// "1분 30초" for 90 seconds; a time under a minute starts with the blank: " 45초".
std::string LimitText(int seconds) {
    std::string text;
    // 60 seconds gives the minute part alone, and 0 gives an empty text.
    if (seconds >= 60) text += std::to_string(seconds / 60) + "분";
    if (seconds % 60 > 0) text += " " + std::to_string(seconds % 60) + "초";
    return text;
}

int TicketsHeld() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return 0;
    int count = 0;
    for (const auto& [uid, item] : player->itemList) {
        // Tickets can lie in several stacks, so their counts are added: stacks of 3 and 2 make 5.
        if (item->sub_type == kTicketSubType) count += item->itemCount;
    }
    return count;
}

}  // namespace

HALCYRA_COMPONENT(UIRaidBossTab);

void UIRaidBossTab::Describe(Type<UIRaidBossTab>& type) {
    type.Base<UITabBase>();
    type.Field("TimeLabel", &UIRaidBossTab::TimeLabel).Optional();
}

HALCYRA_COMPONENT(UIRaid);

void UIRaid::Describe(Type<UIRaid>& type) {
    type.Base<TouchEffects<>>();
    type.Field("RaidTabs", &UIRaid::RaidTabs);
    type.Field("DifficultyTabs", &UIRaid::DifficultyTabs);
    type.Field("RewardIconArray", &UIRaid::RewardIconArray);
    type.Field("RewardNameArray", &UIRaid::RewardNameArray).Optional();
    type.Field("MatchingObj", &UIRaid::MatchingObj);
    type.Field("RaidOverObj", &UIRaid::RaidOverObj);
    type.Field("BossNameLabel", &UIRaid::BossNameLabel);
    type.Field("BossSpr", &UIRaid::BossSpr);
    type.Field("LimitLevelLabel", &UIRaid::LimitLevelLabel);
    type.Field("LimitTimeLabel", &UIRaid::LimitTimeLabel);
    type.Field("FreeObj", &UIRaid::FreeObj);
    type.Field("TicketObj", &UIRaid::TicketObj);
    type.Field("ticketLabel", &UIRaid::ticketLabel);
    type.Method("OnClickRaidTab", &UIRaid::OnClickRaidTab);
    type.Method("OnClickDifficultyTab", &UIRaid::OnClickDifficultyTab);
    type.Method("OnRequest_Matching", &UIRaid::OnRequest_Matching);
    type.Method("OnRaidExit", &UIRaid::OnRaidExit);
    type.Method("CloseRaid", &UIRaid::CloseRaid);
}

void UIRaid::OnCreate() {
    instance = this;
}

void UIRaid::OnStart() {
    Init();
}

void UIRaid::Init() {
    for (const Ref<UIRaidBossTab>& tab : RaidTabs) tab->NonActive();
    const Shared<PlayerData> player = LocalPlayer();
    // Without a player the first raid is assumed, here and in SetDefaultDifficulty.
    const int playIndex = player ? player->PLAY_RAID_INDEX : 1;
    if (const Row<XML_GameData_raid_dungeonData> raid = RaidRow(playIndex)) {
        const Row<XML_Trigger> trigger = GetTable<XML_Trigger_Table>()->Find(raid->trigger_index);
        ShowBoss(raid->trigger_index);
        // The trigger's week serves as the number of the boss tab. The upper bound is held at 0 or
        // more, since std::clamp needs its bounds in order even when there are no tabs; a missing
        // trigger selects tab 0.
        currRaidTabNum = trigger ? std::clamp(trigger->week, 0, std::max(static_cast<int>(RaidTabs.size()) - 1, 0)) : 0;
    }
    if (currRaidTabNum < std::ssize(RaidTabs)) RaidTabs[currRaidTabNum]->Active();
    SetDefaultDifficulty();

    const CharacterStatus* status = MyCharacter::Status();
    // A missing status counts as no free entry, so the ticket display is shown.
    const bool isFree = status && status->raid_dungeon_entrance_times.Remaining() >= 1;
    FreeObj->SetActive(isFree);
    TicketObj->SetActive(!isFree);
    // Counted once here and not again while the window is open; OnRequest_Matching relies on this
    // number.
    ticketCount = isFree ? 0 : TicketsHeld();
    if (!isFree) ticketLabel->SetText(Format("x {0}", ticketCount));
    MatchingObj->SetActive(true);
    RaidOverObj->SetActive(false);
}

// The stored raid names the difficulty; on a boss tab past the first that index can lie beyond the tabs, so it is
// held to the last one.
void UIRaid::SetDefaultDifficulty() {
    for (const Ref<UITabBase>& tab : DifficultyTabs) tab->NonActive();
    const Shared<PlayerData> player = LocalPlayer();
    // Raid indexes start at 1 and tabs at 0. A stored 3 selects tab 2, and with three tabs a
    // stored 7 gives 6, which the next line lowers to 2.
    const int stored = (player ? player->PLAY_RAID_INDEX : 1) - 1;
    currDifficulty = std::clamp(stored, 0, std::max(static_cast<int>(DifficultyTabs.size()) - 1, 0));
    if (currDifficulty < std::ssize(DifficultyTabs)) DifficultyTabs[currDifficulty]->Active();
    SetInfo();
}

void UIRaid::OnClickRaidTab(const std::string& name) {
    const std::optional<int> index = ParseNumber<int>(name);
    // A name that is not a number, the tab already chosen and a number outside the tabs are all
    // ignored, so both accesses below stay within the array.
    if (!index || *index == currRaidTabNum || *index < 0 || *index >= std::ssize(RaidTabs)) return;
    RaidTabs[currRaidTabNum]->Toggle();
    RaidTabs[*index]->Toggle();
    currRaidTabNum = *index;
    // A new boss starts at the difficulty that PLAY_RAID_INDEX names, not at the one last shown.
    // This click does not write PLAY_RAID_INDEX.
    SetDefaultDifficulty();
}

void UIRaid::OnClickDifficultyTab(const std::string& name) {
    const std::optional<int> index = ParseNumber<int>(name);
    if (!index || *index == currDifficulty || *index < 0 || *index >= std::ssize(DifficultyTabs)) return;
    DifficultyTabs[currDifficulty]->CheckTab();
    DifficultyTabs[*index]->CheckTab();
    currDifficulty = *index;
    // Follows the change of currDifficulty, so that the index stored is the new one.
    if (const Shared<PlayerData> player = LocalPlayer()) player->PLAY_RAID_INDEX = currRaidIndex();
    SetInfo();
}

void UIRaid::SetLimitLevel(int level) {
    // Kept for the level check in OnRequest_Matching, so the label and the check use the same
    // number.
    limitLevel_ = level;
    LimitLevelLabel->SetText(Format("- {0}Lv.{1}[-] 이상", UIDungeonBase::LevelColour(level), level));
}

void UIRaid::SetInfo() {
    const Row<XML_GameData_raid_dungeonData> raid = RaidRow(currRaidIndex());
    // Without a row the screen and the stored level limit keep what the previous choice set.
    if (!raid) return;
    SetLimitLevel(raid->Level);
    LimitTimeLabel->SetText("- [ff8352]" + LimitText(raid->limit_play_time) + "[-] 이내 클리어");
    // This goes before the loop below, which reads the icons' active states.
    ShowRewardSlots(RewardIconArray,
                    RewardItemsOf(raid->reward_item_index, raid->reward_item_num, RewardIconArray.size(), false),
                    RewardNameArray);
    // A slot without a reward leaves the row, so that those shown stand in the middle of it.
    Ref<Grid> row;
    for (const Ref<UIPopupItemIcon>& icon : RewardIconArray) {
        // Climbs from the icon to the node directly under a Grid, because hiding the icon alone
        // would leave its cell taking up space. An icon with no Grid above it is skipped.
        Ref<Node> cell = &icon->GetNode();
        while (cell->Parent() && !cell->Parent()->Get<Grid>()) cell = cell->Parent();
        if (!cell->Parent()) continue;
        // ActiveSelf reads the icon's own state, so a cell hidden by an earlier choice does not
        // keep its icon from being shown again.
        cell->SetActive(icon->GetNode().ActiveSelf());
        row = cell->Parent()->Get<Grid>();
    }
    // Laid out once, after all the cells have their final state.
    if (row) row->Reposition();
    ShowBoss(raid->trigger_index);
}

void UIRaid::ShowBoss(int triggerIndex) {
    const Row<XML_Trigger> trigger = GetTable<XML_Trigger_Table>()->Find(triggerIndex);
    // The raid names a trigger, and the trigger names the boss. If either row is missing, the
    // earlier name and portrait stay.
    const Row<XML_Npc> boss = trigger ? GetTable<XML_Npc_Table>()->Find(trigger->boss) : nullptr;
    if (!boss) return;
    BossNameLabel->SetText(boss->name_index);
    GameTalkUI::ShowPortrait(*BossSpr, boss->portrait);
}

void UIRaid::OnRequest_Matching() {
    if (!UIDungeonBase::PassesLevelGate(limitLevel_)) return;
    // The visibility of FreeObj, set in Init, stands for the free entry here, so changing that
    // display also changes who may enter.
    if (!FreeObj->ActiveSelf() && ticketCount <= 0) return CommonUtil::OpenWarningMsg(kNoEntryText);
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // A list with one member or none passes; matching is refused once there is a second.
    if (player->List_PartyMembers.size() > 1) return CommonUtil::OpenWarningMsg(kInPartyText);
    if (UIRaidSearchingBtn::instance && UIRaidSearchingBtn::instance->isSearching) {
        return CommonUtil::OpenWarningMsg(kAlreadyMatchingText);
    }
    // Stored before sending, since the request carries it and OnRaidExit later sends the same
    // field to leave.
    player->PLAY_RAID_INDEX = currRaidIndex();
    Network_Send::instance->C2G_RAID_MATCHING_ENTER(player->PLAY_RAID_INDEX);
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
}

void UIRaid::OnRaidExit() {
    if (const Shared<PlayerData> player = LocalPlayer())
        Network_Send::instance->C2G_RAID_DUNGEON_EXIT(player->PLAY_RAID_INDEX);
}

void UIRaid::CloseRaid() {
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
}

}  // namespace halcyra
