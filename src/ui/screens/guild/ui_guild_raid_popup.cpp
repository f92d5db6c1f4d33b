/*
 * One popup serves two purposes, chosen by isEnter: entering a raid that is open, or spending
 * guild diamonds to open one. OpenPopup loads the raid's table row and the player's record, fills
 * the texts, rewards and boss portraits, and only then shows the popup. In enter mode Update keeps
 * the countdown running and hides the popup when time is up. clickEnterBtn checks the conditions
 * of the current mode, sends the request and closes without waiting for an answer.
 */
#include "ui/screens/guild/ui_guild_raid_popup.h"

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/spawn_tables.h"
#include "data/util/display_names.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "net/network_send.h"
#include "ui/screens/guild/guild_raid_rewards.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_guild_raid_dungeon_info;
using TXGameTable::XML_GameData_Table;

enum Message : int {
    kInParty = 20010,
    kTooFewDiamonds = 20123,
    kGuildLevel = 20129,
    kMasterOnly = 20152,
    kAnotherIsOpen = 20153,
};

// Compared with an NPC's lclass to pick the bosses out of everything that spawns on the raid's
// map.
constexpr std::string_view kGuildRaidBoss = "boss_guild_raid";

}  // namespace

HALCYRA_COMPONENT(UIGuildRaidPopup);

void UIGuildRaidPopup::Describe(Type<UIGuildRaidPopup>& type) {
    type.Base<UIPopupBase>();
    type.Field("titleTable", &UIGuildRaidPopup::titleTable);
    type.Field("enterBtn", &UIGuildRaidPopup::enterBtn);
    type.Field("openBtn", &UIGuildRaidPopup::openBtn);
    type.Field("costLabel", &UIGuildRaidPopup::costLabel);
    type.Field("guildlevelLimitLabel", &UIGuildRaidPopup::guildlevelLimitLabel);
    type.Field("difficultyLabel", &UIGuildRaidPopup::difficultyLabel);
    type.Field("EnterTimeLabel", &UIGuildRaidPopup::EnterTimeLabel);
    type.Field("EnterCountLabel", &UIGuildRaidPopup::EnterCountLabel);
    type.Field("portrait", &UIGuildRaidPopup::portrait);
    type.Field("portraitRoot", &UIGuildRaidPopup::portraitRoot);
    type.Field("guildRewardDiaLabel", &UIGuildRaidPopup::guildRewardDiaLabel);
    type.Field("guildRewardGoldLabel", &UIGuildRaidPopup::guildRewardGoldLabel);
    type.Field("guildRewardExpLabel", &UIGuildRaidPopup::guildRewardExpLabel);
    type.Field("itemicons", &UIGuildRaidPopup::itemicons);
    type.Field("itemNames", &UIGuildRaidPopup::itemNames);
    type.Method("clickEnterBtn", &UIGuildRaidPopup::clickEnterBtn);
    type.Method("close", &UIGuildRaidPopup::close);
}

// Sets the mode first, since the button, the texts and later Update and clickEnterBtn all depend
// on it.
void UIGuildRaidPopup::OpenPopup(int index, bool enter) {
    isEnter = enter;
    raidindex = index;
    titleTable->SetText(enter ? "길드레이드 입장" : "길드레이드 개방");
    enterBtn->SetActive(enter);
    openBtn->SetActive(!enter);
    // The row was laid out with both buttons; laid out again, the pair stands in the middle of the box.
    if (const Ref<Node> row = enterBtn->Parent()) {
        if (const auto widget = row->Get<Widget>()) widget->Reflow();
    }
    // Cleared before the early return below, so Update cannot go on counting down a raid from an
    // earlier opening.
    raidData = nullptr;
    raidinfo =
        FindRow(GetTable<XML_GameData_Table>()->GuildRaids(), &XML_GameData_guild_raid_dungeon_info::index, index);
    // An index without a table row ends here, before the popup is shown. The helpers below read
    // raidinfo unchecked and rely on this.
    if (!raidinfo) return;

    guildlevelLimitLabel->SetText(Format("길드레벨 {0}이상", raidinfo->open_guild_level));
    difficultyLabel->SetText(CommonUtil::GetDifficultyText(raidinfo->difficulty));
    maxEnterCount = raidinfo->max_open_times;
    ShowGuildRaidRewards(*raidinfo, {guildRewardDiaLabel, guildRewardGoldLabel, guildRewardExpLabel}, itemicons,
                         itemNames);

    const Shared<PlayerData> player = LocalPlayer();
    if (player) {
        for (const Shared<GuildRaidData>& record : player->guild_raidDataList) {
            if (record->raid_index == index) raidData = record;
        }
    }
    const Ref<Node> countdownBlock = EnterTimeLabel->GetNode().Parent();
    if (enter) {
        EnterCountLabel->SetActive(false);
        if (countdownBlock) countdownBlock->SetActive(true);
        // Gives the label a first text before Update takes over. Whole minutes are used and the
        // seconds dropped: 5400 seconds make 90 minutes, shown as "1시간 30분", and 3000 seconds show
        // "50분".
        if (const double left = SecondsLeft(); raidData && left > 0) {
            const auto minutes = static_cast<int64_t>(left) / 60;
            EnterTimeLabel->SetText(minutes >= 60 ? Format("{0}시간 {1}분", minutes / 60, minutes % 60)
                                                  : Format("{0}분", minutes));
        }
    } else {
        if (countdownBlock) countdownBlock->SetActive(false);
        EnterCountLabel->SetActive(true);
        // With no record every opening is still left; with a limit of 3 and 1 used, 2 remain.
        curRestEnterCount = raidData ? maxEnterCount - raidData->openCount : maxEnterCount;
        std::string text = Format("개방 ({0}/{1}) 제한시간 ", curRestEnterCount, maxEnterCount);
        const int limit = raidinfo->limit_play_time;
        // Hours and minutes are added only when they are not zero: 5400 gives "1시간 30분", 3600 only
        // the hours, and 1800 only "30분".
        if (limit >= 3600) text += Format("{0}시간 ", limit / 3600);
        if (limit % 3600 >= 60) text += Format("{0}분", limit % 3600 / 60);
        EnterCountLabel->SetText(text);
        costLabel->SetText(CommonUtil::ConvertValueStringFormat(OpeningCost()));
    }
    ShowBosses();
    SetActive(true);
}

// Nothing happens without a player or a table row, which also covers a popup whose raid was not
// found.
void UIGuildRaidPopup::clickEnterBtn() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !raidinfo) return;
    if (isEnter) {
        // A raid cannot be entered from within a party, so the popup stays open behind the
        // warning.
        if (!player->List_PartyMembers.empty()) return CommonUtil::OpenWarningMsg(kInParty);
        Network_Send::instance->C2G_Guild_Enter_Raid(raidindex);
        return SetActive(false);
    }
    // Opening is checked in this order: rank, another open raid, guild level, diamonds. The first
    // check that fails gives the one message shown, and the popup stays.
    if (player->G_Rank != GR_MASTER) return CommonUtil::OpenWarningMsg(kMasterOnly);
    if (player->CehckOpenGuildRaidData()) return CommonUtil::OpenWarningMsg(kAnotherIsOpen);
    const Shared<GuildData> guild = player->guildData;
    // A missing guild record is answered with the same warning as a level that is too low.
    if (!guild || guild->Level < raidinfo->open_guild_level) {
        return CommonUtil::OpenWarningMsg(kGuildLevel, raidinfo->open_guild_level, false);
    }
    if (guild->RedDiamond < OpeningCost()) return CommonUtil::OpenWarningMsg(kTooFewDiamonds);
    Network_Send::instance->C2G_Guild_Open_Raid(raidindex, OpeningNumber());
    SetActive(false);
}

void UIGuildRaidPopup::close() {
    SetActive(false);
}

// An open raid runs its countdown, and the popup goes when the raid closes.
void UIGuildRaidPopup::Update() {
    // In opening mode, or without a record, there is no time to count.
    if (!isEnter || !raidData) return;
    const double left = SecondsLeft();
    // Returns at once, so a finished raid never gets a zero or negative countdown text.
    if (left <= 0) return SetActive(false);
    if (const Ref<Node> block = EnterTimeLabel->GetNode().Parent()) block->SetActive(true);
    EnterCountLabel->SetActive(false);
    EnterTimeLabel->SetText(GuildRaidCountdown(left));
}

void UIGuildRaidPopup::ShowBosses() {
    // The old portraits go right away, so that they are not laid out with the new ones below. The
    // template, portrait, must not be a child of portraitRoot, or it would be destroyed with them.
    portraitRoot->GetNode().DestroyChildrenNow();
    const auto spawns = GetTable<XML_Respawn_Table>()->FindByMap(raidinfo->map_index);
    if (spawns) {
        for (const auto& area : spawns->resp) {
            const auto npc = GetTable<XML_Npc_Table>()->Find(area.npc);
            // Spawn areas are skipped if their NPC is not in the table or is of another class. A
            // boss with two areas gets two portraits.
            if (!npc || npc->lclass != kGuildRaidBoss) continue;
            const Ref<Node> copy = Instantiate(&portrait->GetNode(), &portraitRoot->GetNode());
            CommonUtil::InitTransform(copy);
            // The template may be inactive, and its copy would then be too.
            copy->SetActive(true);
            if (const Ref<Sprite> sprite = copy->Get<Sprite>()) sprite->SetSprite(npc->portrait);
            if (const Ref<Label> name = copy->GetInTree<Label>(Node::Search::All)) name->SetText(npc->name_index);
        }
    }
    // Runs even when no spawns were found, so the emptied grid is laid out as well.
    portraitRoot->RepositionAndRewind();
}

// Opening numbers count from 1 and the price list from 0, so the second opening costs costs[1]. A
// number outside the list gives 0. raidinfo must be set, which both callers check first.
int UIGuildRaidPopup::OpeningCost() const {
    const int number = OpeningNumber();
    const auto& costs = raidinfo->cost_guild_diamond_open;
    return number >= 1 && number <= static_cast<int>(costs.size()) ? costs[static_cast<size_t>(number - 1)] : 0;
}

// Gives 0 without a record or a server clock, and a negative value once the raid has expired, so
// callers compare with zero and do not test for equality.
double UIGuildRaidPopup::SecondsLeft() const {
    if (!raidData || !HalcyraManager::instance) return 0;
    return (raidData->expired_time - HalcyraManager::instance->GetServerDateTime()).TotalSeconds();
}

}  // namespace halcyra
