// The screens that hear of the player's guild.
#include "net/features/guild_announcements.h"

#include "data/records/player_data.h"
#include "world/object_manager.h"

#include "ui/hud/ui_game.h"
#include "ui/screens/dungeons/ui_rank.h"
#include "ui/screens/guild/ui_guild_main.h"
#include "ui/screens/guild/ui_guild_raid.h"
#include "ui/screens/guild/ui_guild_raid_ranking.h"
#include "ui/screens/guild/ui_guild_revenge_list.h"
#include "ui/screens/guild/ui_guild_store.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_non_btn.h"

namespace halcyra::GuildAnnouncements {

// An answer that comes after the guild window is gone is dropped here, as in most of the functions
// below.
void GuildInfoArrived() {
    if (!UIGuildMain::instance) return;
    UIGuildMain::instance->refreshGuildInfo();
    UIGuildMain::instance->refreshRankList();
}

void MembersChanged(int pid) {
    if (UIGuildMain::instance) UIGuildMain::instance->refreshMember(pid);
}

// Goes to RefreshQuitMember, not to the refreshMember that MembersChanged uses, though both take a
// pid.
void MemberQuit(int pid) {
    if (UIGuildMain::instance) UIGuildMain::instance->RefreshQuitMember(pid);
}

// The rank list is refreshed as well as the members; refreshMember gets 0 here in place of a
// member's pid.
void JoinRequestWithdrawn() {
    if (!UIGuildMain::instance) return;
    UIGuildMain::instance->refreshRankList();
    UIGuildMain::instance->refreshMember(0);
}

void GuildFounded() {
    if (UIGuildMain::instance) UIGuildMain::instance->openinfopage(true);
}

// The guild window returns to its beginning page for either kind of loss; wasExpelled matters only
// to the store.
void GuildLost(bool wasExpelled) {
    if (UIGuildMain::instance) UIGuildMain::instance->openbeginnigpage();
    // Only an expelled member is put out of the store; a dismissed guild's store closes with the guild window.
    if (wasExpelled && UIGuildStore::instance && UIGameMenu::instance) UIGameMenu::instance->Close_Window();
}

void SettingsChanged() {
    if (UIGuildMain::instance) UIGuildMain::instance->setGuildInfo();
}

// The guild's info is set before the members are refreshed, again with 0 for the pid.
void RanksChanged() {
    if (!UIGuildMain::instance) return;
    UIGuildMain::instance->setGuildInfo();
    UIGuildMain::instance->refreshMember(0);
}

void MarkChanged() {
    if (UIGuildMain::instance) UIGuildMain::instance->RefreshMark();
}

void TextChanged() {
    if (UIGuildMain::instance) UIGuildMain::instance->RefreshText();
}

void ExpChanged() {
    if (UIGuildMain::instance) UIGuildMain::instance->refreshGuildExp();
}

// The guild's money is shown in two windows, the guild window and the guild store, and each may be
// open without the other.
void FundsChanged() {
    if (UIGuildMain::instance) UIGuildMain::instance->refreshGuildMoney();
    if (UIGuildStore::instance) UIGuildStore::instance->RefreshMoney();
}

void BuffsChanged() {
    if (UIGuildMain::instance) UIGuildMain::instance->refreshGBuff();
}

void WeeklyContributionsChanged() {
    if (UIGuildMain::instance) UIGuildMain::instance->refreshWeeklyMember();
}

// The same ranking feeds the guild window's list and the guild tab of the ranking screen.
void RankingArrived() {
    if (UIGuildMain::instance) UIGuildMain::instance->refreshRankList();
    if (UIRank::instance) UIRank::instance->SetGuildRankList();
}

void SearchArrived() {
    if (UIGuildMain::instance) UIGuildMain::instance->refreshSearchingList();
}

void IntroductionArrived(const Shared<GuildData>& guild) {
    if (UIGuildMain::instance) UIGuildMain::instance->OpenIntro(guild);
}

void RaidFailedInside(const std::string& text) {
    constexpr float kBoxSeconds = 10;
    // Without a HUD this is an empty Ref, and the box is still opened with it, so the notice of
    // the failure does not depend on the HUD.
    const Ref<Node> hud = UIGame::instance ? Ref<Node>(&UIGame::instance->GetNode()) : Ref<Node>();
    UIMessageBox_NonBtn::Open(text, "OutGuildRaid", hud, kBoxSeconds);
}

void RaidRankingArrived(int raidIndex) {
    if (UIGuildRaidRanking::instance) UIGuildRaidRanking::instance->SetRaidRankingInfo(raidIndex);
}

// An index of 0 stands for all of the player's raids. With raids 1, 2 and 5 in the list, 0
// refreshes three icons, while 2 refreshes just its own.
void RaidInfoChanged(int raidIndex) {
    const Ref<UIGuildRaid> page = UIGuildMain::instance ? UIGuildMain::instance->guildRaidRoot : nullptr;
    // Nothing is redrawn while the raid page is hidden, even if the guild window itself exists.
    if (!page || !page->GetNode().Active()) return;
    const Shared<PlayerData> player = LocalPlayer();
    // Comes before the test of the player, because one icon can be refreshed without the player's
    // raid list.
    if (raidIndex != 0) return page->RefreshRaidicon(raidIndex);
    if (!player) return;
    for (const Shared<GuildRaidData>& raid : player->guild_raidDataList) page->RefreshRaidicon(raid->raid_index);
}

// Only the count label is refreshed; the rows of the list are left as they are.
void RevengeAcceptancesReset() {
    if (UIGuildRevengeList::instance) UIGuildRevengeList::instance->RefreshCountLabel();
}

}  // namespace halcyra::GuildAnnouncements
