/*
 * Keeps the client's copy of guild, ranking and revenge data and tells open screens when it
 * changes. Calls that may send a request first look at a countdown or a time stamp, so reopening a
 * screen does not flood the server. `Update` runs the countdowns down, drops outdated revenge
 * entries and looks after the siege reminder. `playerGuildMemberList` holds applicants next to
 * real members, which is why the member queries filter by rank. Screens are reached through their
 * `instance` pointers and skipped while these are null.
 */
#include "world/guild/guild_manager.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/nodes.h"
#include "engine/scene/game_time.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/dungeons/ui_pvp.h"
#include "ui/screens/guild/ui_guild_invite_msg_box.h"
#include "ui/screens/guild/ui_guild_main.h"
#include "ui/screens/guild/ui_guild_raid_ranking.h"
#include "ui/screens/guild/ui_guild_revenge_list.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kRankingSeconds = 60;
// Unlike the guild ranking's countdown, this is compared with a time stamp kept for each raid, so
// raids do not block one another.
constexpr double kRaidRankingSeconds = 10;

void MarkGuildMenu(bool hasNews) {
    if (UIGame::instance) UIGame::instance->UIMenuNewInfo(UI_TYPE::GUILD, hasNews, true);
}

// The row is empty for a level that the table lacks; callers turn that into 0.
Row<XML_GameData_guild_level_info> GuildLevel(int level) {
    return FindRow(GetTable<XML_GameData_Table>()->GuildLevels(), &XML_GameData_guild_level_info::level, level);
}

bool IsApplicant(const Shared<GuildMember>& member) {
    return member->Rank == GR_JOIN_REQUEST;
}

}  // namespace

HALCYRA_COMPONENT(GuildManager);

void GuildManager::Init() {
    GetNode().KeepAcrossScenes();
}

void GuildManager::Update() {
    // A countdown stops at the first value that is not above 0, which may be slightly negative, so
    // tests compare with 0 by order and not by equality.
    for (float* seconds : {&changeCount_, &castleInfoCooltime_, &taxInfoCooltime_, &rankCooltime}) {
        if (*seconds > 0) *seconds -= Time::Delta();
    }
    if (changeCount_ <= 0) isChangeDefence_ = false;
    // Expiry below reads the server's clock from this manager.
    if (!HalcyraManager::instance) return;
    ExpireOneRevenge();
    if (curCastleData) PostSiegeReminder();
}

// Drops the membership as well as rankings, search results and castle data, whereas `ClearGuild`
// leaves those three alone. `rankCooltime` goes back to 0 so that the new character can ask for
// the ranking at once.
void GuildManager::Clear() {
    ForgetMembership();
    GuildRankingList.clear();
    GuildSearchingList.clear();
    rankCooltime = 0;

    CastleDataList.clear();
    Castle_ObjDataList.clear();
    Castle_WarDataList.clear();
    CastleResultDataList.clear();
    isPlayingCastle = false;
    curTradeGuildTax = 0;
}

// Wipes the guild from the player's own record first and the lists next, and only then has the PvP
// screen rebuild its list, so that it does so from the cleared state.
void GuildManager::ClearGuild() {
    if (const Shared<PlayerData> player = LocalPlayer()) {
        player->guildData = nullptr;
        player->GID = 0;
        player->G_Mark = 0;
        player->guild_raidDataList.clear();
    }
    ForgetMembership();
    if (UIPvp::instance) UIPvp::instance->SetList();
}

void GuildManager::ForgetMembership() {
    PlayerGuildMemberData = nullptr;
    playerGuildMemberList.clear();
    inviteMsgBoxList.clear();
    uiNewInfoList.clear();
    GuildRevengeList.clear();
    MarkGuildMenu(false);
}

bool GuildManager::SendRank() {
    if (rankCooltime > 0) return false;
    // The countdown starts with the request and not with its answer, so a slow answer cannot let a
    // second request through.
    rankCooltime = kRankingSeconds;
    Network_Send::instance->C2G_Guild_Request_Ranking_List();
    return true;
}

// Requests a raid's ranking when it is new or its last request is over ten seconds old; otherwise
// the open ranking screen is filled from the cache.
void GuildManager::SendRaidRank(int raidIndex) {
    if (UIGuildMain::instance) UIGuildMain::instance->SetRaidRankingActive(true);

    const bool isNew = rankingInfoList.Add(raidIndex, {.index = raidIndex});
    GuildRankingInfo& ranking = rankingInfoList[raidIndex];
    // A new entry has `resetTime` 0, so its age alone would not trigger the request while the
    // clock still reads 10 or less.
    if (isNew || Time::Real() - ranking.resetTime > kRaidRankingSeconds) {
        ranking.resetTime = Time::Real();
        Network_Send::instance->C2G_Guild_Request_Raid_Ranking(raidIndex);
    } else if (UIGuildRaidRanking::instance) {
        UIGuildRaidRanking::instance->SetRaidRankingInfo(raidIndex);
    }
}

std::vector<Shared<GuildData>> GuildManager::GuildRankingSortList() const {
    auto guilds = GuildRankingList.Values();
    // Sorts a copy, so the map keeps its order; guilds of equal ranking stay in the order of the
    // map.
    std::ranges::stable_sort(guilds, {}, [](const auto& guild) { return guild->Ranking; });
    return guilds;
}

int GuildManager::playerGuildJoinerNum() const {
    return static_cast<int>(std::ranges::count_if(playerGuildMemberList.Values(), IsApplicant));
}

GuildManager::Members GuildManager::GetWeeklyRankMembers() const {
    Members members = playerGuildMemberList.Values();
    // Someone who gave nothing this week is left out: contributions of 0, 20 and 50 yield 50, 20.
    std::erase_if(members, [](const auto& member) { return IsApplicant(member) || member->GiveExpWeekly == 0; });
    std::ranges::stable_sort(members, std::greater(), [](const auto& member) { return member->GiveExpWeekly; });
    return members;
}

GuildManager::Members GuildManager::GetPartyMembers() const {
    const int ownPID = LocalPlayer() ? LocalPlayer()->nPID : 0;
    Members members = playerGuildMemberList.Values();
    std::erase_if(members, [ownPID](const auto& member) { return IsApplicant(member) || member->PID == ownPID; });
    // Pairs compare by login first and by level only on a tie, both descending: an online member
    // of level 10 comes before an offline one of level 60.
    std::ranges::stable_sort(members, std::greater(),
                             [](const auto& member) { return std::pair(member->Login(), member->Level); });
    return members;
}

// Empty while the list is empty or holds no master, so callers must check the result.
Shared<GuildMember> GuildManager::getGuildMaster() const {
    for (const auto& [pid, member] : playerGuildMemberList) {
        if (member->Rank == GR_MASTER) return member;
    }
    return {};
}

// An applicant has an entry in the list but does not count as a member here.
bool GuildManager::CheckMyGuildMember(int pid) const {
    const Shared<GuildMember> member = playerGuildMemberList.Get(pid);
    return member && !IsApplicant(member);
}

void GuildManager::RecvGuildInvite(int invitePID, const std::string& guildName) {
    // One box for each inviter: a repeated invitation is dropped while the list still holds the
    // first box.
    if (inviteMsgBoxList.Get(invitePID) || !UIGameMenu::instance) return;

    const Ref<Node> node = UIObjectPool::instance->OpenUI(UI_TYPE::GUILDINVITEMSG);
    if (!node) return;
    CommonUtil::PlaceUnder(node, UIGameMenu::instance->goMenuRoot);
    const auto box = node->Get<UIGuildInviteMsgBox>();
    // Registered under the inviter before it opens, so that the check above finds it from then on.
    inviteMsgBoxList.Set(invitePID, box);
    box->openMsgBox(invitePID, guildName);
}

void GuildManager::newinfoGuild(int tabNum, bool check) {
    uiNewInfoList.Set(tabNum, check);
    // Reading one tab leaves the menu marked for the others.
    MarkGuildMenu(std::ranges::any_of(uiNewInfoList, [](const auto& tab) { return tab.second; }));
    if (UIGuildMain::instance) UIGuildMain::instance->newinfoGuild(tabNum, check);
}

int GuildManager::GuildMaxNum(int guildLevel) {
    const auto row = GuildLevel(guildLevel);
    return row ? row->max_member : 0;
}

int GuildManager::GuildMaxExp(int guildLevel) {
    const auto row = GuildLevel(guildLevel);
    return row ? row->exp : 0;
}

int GuildManager::GuildMaxlevel() {
    // Looks at each row rather than trusting the last to be the highest; an empty table gives 0.
    int highest = 0;
    for (const auto& row : GetTable<XML_GameData_Table>()->GuildLevels()) highest = std::max(highest, row.level);
    return highest;
}

// The low byte picks the emblem and the next byte the logo: mark 773 is 3 * 256 + 5, hence
// "guildmark_5" and "logo_3". Only a mark that is 0 as a whole is blank, so 256 still gives
// "guildmark_0" with "logo_1".
std::string GuildManager::GuildMark1(int mark) {
    return mark == 0 ? "" : Format("guildmark_{0}", GuildMark1Num(mark));
}

std::string GuildManager::GuildMark2(int mark) {
    return mark == 0 ? "" : Format("logo_{0}", GuildMark2Num(mark));
}

void GuildManager::SetGuildMark(Sprite& emblem, Sprite& logo, int mark) {
    emblem.SetSprite(GuildMark1(mark));
    logo.SetSprite(GuildMark2(mark));
}

std::string GuildManager::InfoClassIconName(int pcClass) {
    // Indexed by class, because the sprites are numbered in another order: class 0 uses the sprite
    // ending in 02, class 2 the one ending in 01. A class out of range gets the name without its
    // last digit.
    static constexpr const char* kSuffixes[] = {"2", "4", "1", "3", "5"};
    return std::string("frofile_windowimage_0") + (InRange(kSuffixes, pcClass) ? kSuffixes[pcClass] : "");
}

std::string GuildManager::GuildInfoClassIconName(int pcClass) {
    return "guild_" + InfoClassIconName(pcClass);
}

// Ranks without a title, applicants among them, give an empty string.
std::string GuildManager::GuildRankName(int rank) {
    switch (rank) {
        case GR_KNIGHT: return "기사단";
        case GR_HEAD_KNIGHT: return "기사단장";
        case GR_MASTER: return "길드 마스터";
        default: return "";
    }
}

void GuildManager::AddGuildRevengeMember(const Shared<GuildRevengeMember>& member) {
    if (!member) return;
    // Keyed by the target, so a newer entry for the same player replaces the older one.
    GuildRevengeList.Set(member->PID, member);
    if (UIGuildRevengeList::instance) UIGuildRevengeList::instance->SetList();
}

void GuildManager::RemoveGuildRevengeMember(int pid) {
    // The screen is told only if an entry was really removed; an unknown id does nothing.
    if (GuildRevengeList.Remove(pid) && UIGuildRevengeList::instance) UIGuildRevengeList::instance->RemoveMember(pid);
}

void GuildManager::RefreshGuildRevengeMember(const Shared<GuildRevengeMember>& member) {
    if (member && UIGuildRevengeList::instance) UIGuildRevengeList::instance->refreshMember(member);
}

bool GuildManager::RevengeAcceptCheck() const {
    const Shared<PlayerData> player = LocalPlayer();
    return player && std::ranges::any_of(GuildRevengeList, [&](const auto& entry) {
               // The accepting player is known by name here, not by id.
               return entry.second->Request_Name == player->szName;
           });
}

void GuildManager::ExpireOneRevenge() {
    for (const auto& [pid, member] : GuildRevengeList) {
        // An entry whose time equals the server's time already counts as expired.
        if (member->expired_time > HalcyraManager::instance->GetServerDateTime()) continue;
        RemoveGuildRevengeMember(pid);
        // The removal changes the map that the loop walks, so the loop must end here. Other
        // expired entries go in the following frames, one in each.
        return;
    }
}

}  // namespace halcyra
