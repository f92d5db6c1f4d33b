// The guild answers about the guild's progress: experience and level, funds, members' attendance and contributions,
// donations, buffs, the ranking and search lists, introductions and the guild raids.
#include <string>
#include <vector>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "net/features/guild_announcements.h"
#include "net/features/guild_answers.h"
#include "net/features/item_announcements.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra::GuildProgressAnswers {
namespace {

using TXGameTable::XML_GameData_guild_raid_dungeon_info;
using TXGameTable::XML_GameData_Table;

// Text numbers for three different lookups: kAttended goes to OpenWarningMsg, kRaidFailedInside to
// GetSystemStr, and the others to GetGuildSystemStr. A number used with the wrong lookup would be
// sought among the wrong texts.
enum Message : int {
    kAttended = 20103,
    kRaidOpened = 20145,
    kRaidOpenUntil = 20146,
    kRaidFailed = 20149,
    kRaidFailedNext = 20150,
    kRaidWeekReset = 20156,
    kRaidFailedInside = 20159,
};

// The chat lines are filled by position: a level here, description then level in kBuffLine, donor
// then amount in the donation lines. Arguments and placeholders have to change together.
constexpr std::string_view kLevelLine = "[1DDB16][길드]길드 레벨이 {0}로 상승했습니다.[-]";
constexpr std::string_view kBuffLine = "[1DDB16][길드]길드버프 {0} 이/가 {1} 레벨로 업그레이드 됐습니다.[-]";
constexpr std::string_view kGoldDonationLine = "[1DDB16][길드]{0}님이 길드에 골드를 {1}원을 기부했습니다.";
constexpr std::string_view kDiamondDonationLine =
    "[1DDB16][길드]{0}님이 길드에 레드 다이아몬드를 {1}개를 기부했습니다.";
// Raid times are shown on the 24-hour clock.
constexpr std::string_view kRaidTimeFormat = "yyyy/MM/dd HH:mm";
// The least that one raid ranking entry takes on the wire: rank, guild id, an empty name and the clear time.
constexpr size_t kSmallestRankingEntry = 4 + 4 + 2 + 4;
// Has to equal the number of pointers in BuffUpgraded's array, since it is the upper bound of the
// index used there.
constexpr int kBuffSlots = 4;

// Null both when there is no local player and when the player has no guild, so callers test the
// result before they write.
Shared<GuildData> OwnGuild() {
    const Shared<PlayerData> player = LocalPlayer();
    return player ? player->guildData : nullptr;
}

// False when there is no local player, so Level and BuffUpgraded still write their chat line in
// that case.
bool IsApplicant() {
    const Shared<PlayerData> player = LocalPlayer();
    return player && player->G_Rank == GR_JOIN_REQUEST;
}

// Shows a line in this client's guild channel through RecvChat. Donation uses SendChat instead,
// because its line is meant for the other members too.
void GuildLine(const std::string& text) {
    ChatManager::instance->RecvChat(CT_GUILD, " ", text, true, false);
}

// Empty when the table has no raid with this index; both callers then stop without a word.
Row<XML_GameData_guild_raid_dungeon_info> RaidRow(int index) {
    return FindRow(GetTable<XML_GameData_Table>()->GuildRaids(), &XML_GameData_guild_raid_dungeon_info::index, index);
}

// The assignments follow the order of the fields on the wire. Each read moves the reader on, so
// swapping two lines would shift values into the wrong fields. The ranking and search lists share
// this layout.
Shared<GuildData> ReadSummary(PacketReader& packet) {
    auto guild = MakeShared<GuildData>();
    guild->GID = packet.ReadInt32();
    guild->Ranking = packet.ReadInt32();
    guild->Name = packet.ReadString();
    guild->Master_PID = packet.ReadInt32();
    guild->Master_Name = packet.ReadString();
    guild->Level = packet.ReadInt32();
    guild->Exp = packet.ReadInt32();
    guild->InfoBit = packet.ReadInt32();
    guild->MemberCount = packet.ReadInt32();
    guild->Mark = packet.ReadInt32();
    return guild;
}

// The list is headed by a one-byte count. A count of zero gives an empty vector, which Ranking and
// Search treat differently.
std::vector<Shared<GuildData>> ReadSummaries(PacketReader& packet) {
    const int count = packet.ReadByte();
    std::vector<Shared<GuildData>> guilds;
    for (int i = 0; i < count; ++i) guilds.push_back(ReadSummary(packet));
    return guilds;
}

void Ranking(PacketReader& packet) {
    const std::vector<Shared<GuildData>> guilds = ReadSummaries(packet);
    // An empty answer leaves the previous ranking in place, whereas Search clears its list even
    // then.
    if (!guilds.empty()) {
        GuildManager::instance->GuildRankingList.clear();
        for (const Shared<GuildData>& guild : guilds) GuildManager::instance->GuildRankingList.Set(guild->GID, guild);
    }
    const Shared<GuildData> own = OwnGuild();
    const Shared<GuildData> ranked = own ? GuildManager::instance->GuildRankingList.Get(own->GID) : nullptr;
    // The lookup above can also find the guild in a list kept from an earlier answer. Testing for
    // a non-empty answer keeps those older figures from overwriting the rank and member count of
    // the player's own guild.
    if (own && ranked && !guilds.empty()) {
        own->Ranking = ranked->Ranking;
        own->MemberCount = ranked->MemberCount;
        GuildAnnouncements::SettingsChanged();
    }
    GuildAnnouncements::RankingArrived();
}

void Search(PacketReader& packet) {
    const std::vector<Shared<GuildData>> guilds = ReadSummaries(packet);
    // Cleared even when nothing was found, so that a search without hits does not go on showing
    // the hits of the one before.
    GuildManager::instance->GuildSearchingList.clear();
    for (const Shared<GuildData>& guild : guilds) GuildManager::instance->GuildSearchingList.Set(guild->GID, guild);
    GuildAnnouncements::SearchArrived();
}

void Introduction(PacketReader& packet) {
    const int gid = packet.ReadInt32();
    const std::string text = packet.ReadString();
    // The ranking list is tried first. The two lists hold separate records, so a guild present in
    // both gets the text only in its ranking record. When neither has it, the text is dropped and
    // the announcement receives null.
    Shared<GuildData> guild = GuildManager::instance->GuildRankingList.Get(gid);
    if (!guild) guild = GuildManager::instance->GuildSearchingList.Get(gid);
    if (guild) guild->Introduction = text;
    GuildAnnouncements::IntroductionArrived(guild);
}

void Level(PacketReader& packet) {
    const int level = packet.ReadInt32();
    if (const Shared<GuildData> guild = OwnGuild()) guild->Level = level;
    GuildAnnouncements::SettingsChanged();
    // Someone who has only asked to join gets the new level in the record but no line in the chat.
    if (!IsApplicant()) GuildLine(Format(kLevelLine, level));
}

void Contribution(PacketReader& packet) {
    const int pid = packet.ReadInt32();
    const int weekly = packet.ReadInt32();
    const int total = packet.ReadInt32();
    // Both numbers replace the stored ones and are not added to them. For a pid that is not in the
    // member list they are dropped, yet the screens are still told.
    if (const Shared<GuildMember> member = GuildManager::instance->playerGuildMemberList.Get(pid)) {
        member->GiveExpWeekly = weekly;
        member->GiveExpTotal = total;
    }
    GuildAnnouncements::MembersChanged(0);
    GuildAnnouncements::WeeklyContributionsChanged();
}

void Attendance(PacketReader& packet) {
    const int pid = packet.ReadInt32();
    const int attendance = packet.ReadInt32();
    const Shared<PlayerData> player = LocalPlayer();
    if (const Shared<GuildMember> member = GuildManager::instance->playerGuildMemberList.Get(pid)) {
        member->Attendance = attendance;
        // The message is for the local player's own attendance only: another member's pid, or a
        // value other than 1, updates the record silently. The number shown comes from the game
        // data, not from the packet.
        if (attendance == 1 && player && player->nPID == pid && HalcyraManager::instance) {
            CommonUtil::OpenWarningMsg(kAttended, std::to_string(HalcyraManager::instance->gameData.Gp_Attendance),
                                       false);
        }
    }
    GuildAnnouncements::MembersChanged(0);
}

// The donor's own client tells the guild, as a line of the guild channel.
void Donation(PacketReader& packet) {
    const int pid = packet.ReadInt32();
    const int index = packet.ReadInt32();
    const Shared<PlayerData> player = LocalPlayer();
    // Without the pid test, each client that receives this answer would send the same line to the
    // channel.
    if (!player || player->nPID != pid || IsApplicant()) return;
    const auto row = FindRow(GetTable<XML_GameData_Table>()->GuildDonations(),
                             &TXGameTable::XML_GameData_guild_donation_info::index, index);
    if (!row) return;
    const std::string amount = CommonUtil::ConvertValueStringFormat(row->amount);
    // The table row decides the currency named in the line. A row paid in anything else sends
    // nothing, as does an index without a row.
    if (row->pay_money_type == "payt_gold") {
        ChatManager::instance->SendChat(CT_GUILD, Format(kGoldDonationLine, player->szName, amount), 0);
    } else if (row->pay_money_type == "payt_red_diamond") {
        ChatManager::instance->SendChat(CT_GUILD, Format(kDiamondDonationLine, player->szName, amount), 0);
    }
}

// One body for both guild funds: Handle passes the member to write, Gold or RedDiamond. The packet
// carries the new balance, which overwrites the old one.
void Funds(int GuildData::* purse, PacketReader& packet) {
    const int amount = packet.ReadInt32();
    if (const Shared<GuildData> guild = OwnGuild()) (*guild).*purse = amount;
    GuildAnnouncements::FundsChanged();
    ItemAnnouncements::OnRecvMoney();
}

void BuffUpgraded(PacketReader& packet) {
    // Read only to move past it; the slot comes next.
    packet.ReadInt32();
    const int slot = packet.ReadInt32();
    const int level = packet.ReadInt32();
    // Slots count from 1 and the array from 0, so slot 3 writes buffs[2], which is Buff3. Slot 0
    // or 5 fails the test and changes no buff, where it would otherwise index outside the array.
    if (const Shared<GuildData> guild = OwnGuild(); guild && slot >= 1 && slot <= kBuffSlots) {
        int* const buffs[] = {&guild->Buff1, &guild->Buff2, &guild->Buff3, &guild->Buff4};
        *buffs[slot - 1] = level;
    }
    if (!IsApplicant()) {
        // The description belongs to a slot and level pair, so both must match. The first matching
        // row is announced; with none, the chat stays silent.
        for (const auto& row : GetTable<XML_GameData_Table>()->GuildBuffs()) {
            if (row.buff_slot != slot || row.buff_level != level) continue;
            GuildLine(Format(kBuffLine, row.desc, level));
            break;
        }
    }
    GuildAnnouncements::BuffsChanged();
}

// Zeroes the chosen counter for the whole member list, then announces once after the loop. Handle
// uses it for the daily attendance and the weekly contributions.
void ResetMembers(int GuildMember::* field) {
    for (const auto& [pid, member] : GuildManager::instance->playerGuildMemberList) (*member).*field = 0;
    GuildAnnouncements::MembersChanged(0);
}

void RaidOpened(PacketReader& packet) {
    const int index = packet.ReadInt32();
    // Not used here: the closing time shown below comes from the player's raid records.
    packet.ReadInt32();
    const auto raid = RaidRow(index);
    const Shared<PlayerData> player = LocalPlayer();
    if (!raid || !player || IsApplicant()) return;
    const std::string difficulty = CommonUtil::GetDifficultyText(raid->difficulty);
    GuildLine(CommonUtil::GetGuildSystemStr(kRaidOpened, difficulty,
                                            player->guildData ? player->guildData->Master_Name : ""));
    // The second line needs a record of this raid, such as RaidInfo adds. If none is held when
    // this answer arrives, only the opening line appears.
    for (const Shared<GuildRaidData>& record : player->guild_raidDataList) {
        if (record->raid_index != index) continue;
        GuildLine(
            CommonUtil::GetGuildSystemStr(kRaidOpenUntil, difficulty, record->expired_time.ToString(kRaidTimeFormat)));
        break;
    }
}

void RaidFailed(PacketReader& packet) {
    const int index = packet.ReadInt32();
    const auto raid = RaidRow(index);
    const Shared<PlayerData> player = LocalPlayer();
    if (!raid) return;
    const std::string difficulty = CommonUtil::GetDifficultyText(raid->difficulty);
    // The two audiences are told separately: the guild channel unless the player is an applicant,
    // and the raid itself only for a player who is inside one.
    if (!IsApplicant()) {
        GuildLine(CommonUtil::GetGuildSystemStr(kRaidFailed, difficulty));
        GuildLine(CommonUtil::GetGuildSystemStr(kRaidFailedNext, difficulty));
    }
    if (player && player->isGuildRaid) {
        GuildAnnouncements::RaidFailedInside(CommonUtil::GetSystemStr(kRaidFailedInside, difficulty));
    }
}

void RaidSucceeded(PacketReader& packet) {
    const int index = packet.ReadInt32();
    const int boss = packet.ReadInt32();
    const Shared<PlayerData> player = LocalPlayer();
    // Players outside a raid get no result; both numbers are read and then ignored.
    if (player && player->isGuildRaid) ObjectManager::instance->RunGuildRaidResult(index, boss);
}

void RaidInfo(PacketReader& packet) {
    auto raid = MakeShared<GuildRaidData>();
    raid->raid_index = packet.ReadInt32();
    raid->openCount = packet.ReadInt32();
    // The time arrives as a 64-bit server value and is converted before it is stored, because
    // RaidOpened formats expired_time directly.
    raid->expired_time = CommonUtil::convertServerLongTypeTime(packet.ReadLong());
    if (const Shared<PlayerData> player = LocalPlayer()) player->AddGuildRaidData(raid);
    GuildAnnouncements::RaidInfoChanged(raid->raid_index);
}

// Only the open counts go back to zero; the records and their expiry times stay. Nothing is read
// from the packet, hence no reader parameter.
void RaidWeekReset() {
    if (const Shared<PlayerData> player = LocalPlayer()) {
        for (const Shared<GuildRaidData>& raid : player->guild_raidDataList) raid->openCount = 0;
    }
    GuildAnnouncements::RaidInfoChanged(0);
    GuildLine(CommonUtil::GetGuildSystemStr(kRaidWeekReset));
}

void RaidRanking(PacketReader& packet) {
    const int index = packet.ReadInt32();
    GuildManager::GuildRankingInfo* ranking = GuildManager::instance->rankingInfoList.Find(index);
    // Only a raid that already has an entry in rankingInfoList is filled. For another index the
    // rest of the packet stays unread, but the announcement is still made.
    if (ranking) {
        const int dia = packet.ReadInt32();
        const int myRank = packet.ReadInt32();
        // A count that the bytes left cannot hold is not believed.
        const int announced = packet.ReadInt32();
        // The smallest entry takes 14 bytes, so with 70 bytes left an announced 1000 is cut to 5,
        // and a negative count becomes 0. This is an upper limit, since an entry with a name takes
        // more than 14.
        const auto count = std::min<int64_t>(std::max(announced, 0), packet.Remaining() / kSmallestRankingEntry);
        std::vector<GuildManager::RankingData> entries;
        for (int64_t i = 0; i < count; ++i) {
            GuildManager::RankingData entry;
            entry.rank = packet.ReadInt32();
            entry.gid = packet.ReadInt32();
            entry.name = packet.ReadString();
            entry.clearTime = packet.ReadInt32();
            entries.push_back(std::move(entry));
        }
        // Stored after the loop, so the old ranking stays whole until the new entries have been
        // read.
        ranking->dia = dia;
        ranking->myRank = myRank;
        ranking->rankingDataList = std::move(entries);
    }
    GuildAnnouncements::RaidRankingArrived(index);
}

}  // namespace

// True means that the code belongs here, even if no record was there to change. For an unknown
// code the reader is not touched, so the caller can still offer the packet elsewhere.
bool Handle(GUILD_PROTOCOL code, PacketReader& packet) {
    switch (code) {
        case GP_EXP:
            // The value is read before the guild is tested, so it is consumed with or without a
            // guild.
            if (const int exp = packet.ReadInt32(); OwnGuild()) OwnGuild()->Exp = exp;
            GuildAnnouncements::ExpChanged();
            return true;
        case GP_LEVEL: Level(packet); return true;
        case GP_GIVE_MEMBER_EXP: Contribution(packet); return true;
        case GP_REQUEST_RANKING_LIST: Ranking(packet); return true;
        case GP_REQUEST_SERACH: Search(packet); return true;
        case GP_ATTENDANCE: Attendance(packet); return true;
        case GP_DONATION: Donation(packet); return true;
        case GP_GOLD: Funds(&GuildData::Gold, packet); return true;
        case GP_RED_DIAMOND: Funds(&GuildData::RedDiamond, packet); return true;
        case GP_BUFF_UPGRADE: BuffUpgraded(packet); return true;
        // The three numbers are read and dropped. Returning true still marks the code as handled.
        case GP_BUY_BUFF:
            packet.ReadInt32();
            packet.ReadInt32();
            packet.ReadInt32();
            return true;
        case GP_RESET_DAILY_ATTENDANCE: ResetMembers(&GuildMember::Attendance); return true;
        // The weekly figures have an announcement of their own besides the member list's, just as
        // in Contribution.
        case GP_RESET_WEEKLY_GIVE_MEMBER_EXP:
            ResetMembers(&GuildMember::GiveExpWeekly);
            GuildAnnouncements::WeeklyContributionsChanged();
            return true;
        case GP_REQUEST_INTRODUCTION: Introduction(packet); return true;
        case GP_OPEN_GUILD_RAID: RaidOpened(packet); return true;
        case GP_FAIL_GUILD_RAID: RaidFailed(packet); return true;
        case GP_SUCCESS_GUILD_RAID: RaidSucceeded(packet); return true;
        case GP_UPDATE_GUILD_RAID_INFO: RaidInfo(packet); return true;
        case GP_RESET_WEEKLY_GUILD_RAID_INFO: RaidWeekReset(); return true;
        case GP_REQUEST_GUILD_RAID_RANKING: RaidRanking(packet); return true;
        case GP_REVENGE_GUILD_ACCEPTCNT:
            // This count belongs to the local player's record, not to the guild's.
            if (const Shared<PlayerData> player = LocalPlayer()) player->pkp_revenge_accept_count = 0;
            GuildAnnouncements::RevengeAcceptancesReset();
            return true;
        case GP_KILL_NAMEDMOSTER_GUILD_RAID:
            packet.ReadInt32();
            packet.ReadInt32();
            return true;
        default: return false;
    }
}

}  // namespace halcyra::GuildProgressAnswers
