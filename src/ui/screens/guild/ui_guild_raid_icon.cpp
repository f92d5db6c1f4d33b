/*
 * Shows one raid from its table row and, if there is one, the local player's record of it. Without
 * a record the icon shows all openings as left; with one, ShowRecordState picks between open,
 * closed with openings left, and used up, and Update repeats that choice so the countdown ends by
 * itself. A tap reads the state back from which elements are active, so they must be kept in step.
 */
#include "ui/screens/guild/ui_guild_raid_icon.h"

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/screens/guild/guild_raid_rewards.h"
#include "ui/screens/guild/ui_guild_main.h"
#include "ui/screens/guild/ui_guild_raid.h"
#include "ui/screens/guild/ui_guild_raid_popup.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kGuildLevelText = 20129;
constexpr int kNoOpeningLeftText = 20151;
// A raid that the guild's level does not reach yet shows its openings faded, so that they do not read as openings
// to be had.
constexpr float kLockedCountAlpha = 0.45f;

// Gives 0 without a player or a guild, which locks every raid that asks for level 1 or more.
int GuildLevel() {
    const Shared<PlayerData> player = LocalPlayer();
    return player && player->guildData ? player->guildData->Level : 0;
}

// The icon shows and hides the block around its countdown, never the countdown itself.
Node& CountdownBlock(const Ref<Label>& countdown) {
    const Ref<Node> parent = countdown->GetNode().Parent();
    return parent ? *parent : countdown->GetNode();
}

}  // namespace

HALCYRA_COMPONENT(UIGuildRaidIcon);

void UIGuildRaidIcon::Describe(Type<UIGuildRaidIcon>& type) {
    type.Field("DifficultyLabel", &UIGuildRaidIcon::DifficultyLabel);
    type.Field("LimitGuildLevelLabel", &UIGuildRaidIcon::LimitGuildLevelLabel);
    type.Field("bgImage", &UIGuildRaidIcon::bgImage);
    type.Field("lockObj", &UIGuildRaidIcon::lockObj);
    type.Field("EnterCountLabel", &UIGuildRaidIcon::EnterCountLabel);
    type.Field("EnterTimeLabel", &UIGuildRaidIcon::EnterTimeLabel);
    type.Field("NoEnter", &UIGuildRaidIcon::NoEnter);
    type.Method("ClickRaidIcon", &UIGuildRaidIcon::ClickRaidIcon);
    type.Method("OnClickRaidRanking", &UIGuildRaidIcon::OnClickRaidRanking);
}

void UIGuildRaidIcon::SetRaidInfo(Row<TXGameTable::XML_GameData_guild_raid_dungeon_info> raidinfo) {
    if (!raidinfo) return;
    // Kept so that refresh() can run the whole fill again and pick up a new guild level or record.
    info = raidinfo;
    raidindex = raidinfo->index;
    maxOpenCount = raidinfo->max_open_times;
    DifficultyLabel->SetText(CommonUtil::GetDifficultyText(raidinfo->difficulty));
    LimitGuildLevelLabel->SetText(Format("길드레벨{0}이상", raidinfo->open_guild_level));
    const bool isLocked = GuildLevel() < raidinfo->open_guild_level;
    lockObj->SetActive(isLocked);
    EnterCountLabel->SetAlpha(isLocked ? kLockedCountAlpha : 1);
    bgImage->SetSprite(raidinfo->background_image);

    const Shared<PlayerData> player = LocalPlayer();
    // Cleared before the search, or a refill that finds no record would leave Update drawing the
    // old one. If several records match, the last one counts.
    raidData = nullptr;
    if (player) {
        for (const Shared<GuildRaidData>& record : player->guild_raidDataList) {
            if (record->raid_index == raidindex) raidData = record;
        }
    }
    if (raidData) return ShowRecordState();
    EnterCountLabel->SetActive(true);
    // With no record nothing has been used, so a limit of 3 reads "개방 (3/3)".
    EnterCountLabel->SetText(Format("개방 ({0}/{1})", maxOpenCount, maxOpenCount));
    CountdownBlock(EnterTimeLabel).SetActive(false);
    NoEnter->SetActive(false);
}

void UIGuildRaidIcon::refresh() {
    SetRaidInfo(info);
}

void UIGuildRaidIcon::ClickRaidIcon() {
    if (!info) return;
    // The level is read anew at the tap, so a guild that has grown since the icon was filled is
    // let through.
    if (GuildLevel() < info->open_guild_level) {
        return CommonUtil::OpenWarningMsg(kGuildLevelText, info->open_guild_level, false);
    }
    if (NoEnter->ActiveSelf()) return CommonUtil::OpenWarningMsg(kNoOpeningLeftText);
    const Ref<UIGuildRaid> page = UIGuildMain::instance ? UIGuildMain::instance->guildRaidRoot : nullptr;
    if (!page || !page->openPopupObj) return;
    if (EnterCountLabel->ActiveSelf()) return page->openPopupObj->OpenPopup(raidindex, false);
    // Here the raid can only be the open one. The order of the tests matters: the icon switches
    // the block around the countdown, so the label's own flag may be on in the other states too.
    if (EnterTimeLabel->ActiveSelf()) page->openPopupObj->OpenPopup(raidindex, true);
}

void UIGuildRaidIcon::OnClickRaidRanking() {
    GuildManager::instance->SendRaidRank(raidindex);
}

void UIGuildRaidIcon::Update() {
    if (raidData) ShowRecordState();
}

// An open raid shows its countdown whatever openings are left. Once closed, a limit of 3 with 1
// used reads "개방 (2/3)", and with 3 used NoEnter shows instead. Without the manager there is no
// server time, and the raid counts as closed.
void UIGuildRaidIcon::ShowRecordState() {
    const double left = HalcyraManager::instance
                            ? (raidData->expired_time - HalcyraManager::instance->GetServerDateTime()).TotalSeconds()
                            : 0;
    const int rest = maxOpenCount - raidData->openCount;
    const bool isOpen = left > 0;
    CountdownBlock(EnterTimeLabel).SetActive(isOpen);
    if (isOpen) EnterTimeLabel->SetText(GuildRaidCountdown(left));
    EnterCountLabel->SetActive(!isOpen && rest >= 1);
    if (!isOpen && rest >= 1) EnterCountLabel->SetText(Format("개방 ({0}/{1})", rest, maxOpenCount));
    NoEnter->SetActive(!isOpen && rest < 1);
}

}  // namespace halcyra
