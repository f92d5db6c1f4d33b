// The guild answers about the guild itself and its members: the local player's guild record, the member list with
// its join requests, the toasts and guild chat lines about them, and the guild window.
#include <string>

#include "base/format.h"
#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "net/features/guild_announcements.h"
#include "net/features/guild_answers.h"
#include "net/network_recv.h"
#include "net/network_send.h"
#include "net/packet_reader.h"
#include "net/protocol/guild_protocols.h"
#include "presentation/options/option_manager.h"
#include "ui/shell/ui_message_box_non_btn.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

// These numbers are ids of system texts, looked up by OpenWarningMsg or GetSystemStr, which fill
// in the names.
constexpr int kFoundedText = 20091;
constexpr int kDismissedText = 20096;
constexpr int kInviteRefusedText = 20097;
constexpr int kInviteAcceptedText = 20098;
// The error is the position in this table: 0 gives 20099 and 3 gives 20107. The ids are not
// consecutive, so they cannot be reckoned from the first one.
constexpr int kErrorTexts[] = {20099, 20100, 20101, 20107};  // by GUILD_ERROR
constexpr int kExpelledText = 20108;
constexpr int kAcceptedByUsText = 20109;
constexpr int kWeWereAcceptedText = 20110;
constexpr int kMasterHandedOverText = 20111;
constexpr int kRankGivenText = 20112;
constexpr int kJoinRequestedText = 20114;
// The tab of the guild window on which newinfoGuild puts its mark when someone applies.
constexpr int kApplicantsTab = 2;
// Shared by the box for a given rank and the one for a new master.
constexpr float kRankBoxSeconds = 1.5f;

// The guild chat lines: "{0}" is the name to which the line links, "{1}" the name shown.
constexpr std::string_view kJoinRequestedLine =
    "[1DDB16][url=NAME:{0}][길드]{1}님이 길드에 가입 신청했습니다.[/url][-]";
constexpr std::string_view kRequestWithdrawnLine =
    "[1DDB16][url=NAME:{0}][길드]{1}님이 길드에 가입 신청을 철회했습니다.[/url][-]";
constexpr std::string_view kJoinedLine = "[1DDB16][url=NAME:{0}][길드]{1}님이 길드에 가입 했습니다.[/url][-]";
constexpr std::string_view kLeftLine = "[1DDB16][url=NAME:{0}][길드]{1}님이 길드에서 탈퇴했습니다.[/url][-]";
constexpr std::string_view kExpelledLine = "[1DDB16][url=NAME:{0}][길드]{1}님이 길드에서 추방 당했습니다.[/url][-]";
constexpr std::string_view kMasterLine = "[1DDB16][url=NAME:{0}][길드]{1}님에게 길드 마스터가 위임됐습니다.[/url][-]";
constexpr std::string_view kLoginLine = "[1DDB16][url=NAME:{0}][길드]{1}님이 게임에 접속했습니다.[/url][-]";
constexpr std::string_view kLogoutLine = "[1DDB16][url=NAME:{0}][길드]{1}님이 접속을 종료했습니다.[/url][-]";
// The one line with a third placeholder: "{2}" takes the level, which GuildLine receives as
// `extra`.
constexpr std::string_view kLevelLine = "[1DDB16][url=NAME:{0}][길드]{1}님이 {2} 레벨을 달성했습니다.[/url][-]";

// Dereferences without a check, so the guild manager has to exist before a guild answer is
// handled.
GuildManager& Guilds() {
    return *GuildManager::instance;
}

// Null for a pid outside the member list, which the handlers take as a reason to skip the line or
// the change. The list also holds those who only applied.
Shared<GuildMember> Member(int pid) {
    return Guilds().playerGuildMemberList.Get(pid);
}

// GR_NONE when there is no local player, so that case counts neither as master nor as applicant.
int OwnRank() {
    const Shared<PlayerData> player = LocalPlayer();
    return player ? player->G_Rank : GR_NONE;
}

// One who has only asked to join hears nothing of the guild's life.
bool IsApplicant() {
    return OwnRank() == GR_JOIN_REQUEST;
}

bool IsLocalPlayer(int pid) {
    const Shared<PlayerData> player = LocalPlayer();
    return player && player->nPID == pid;
}

// The name is passed twice, once for the link and once for display: "Aria" gives both "NAME:Aria"
// and the visible "Aria". Lines without "{2}" leave `extra` empty.
void GuildLine(std::string_view text, const std::string& name, const std::string& extra = {}) {
    ChatManager::instance->RecvChat(CT_GUILD, " ", Format(text, name, name, extra), true, false);
}

// Keeps two counts that differ by the applicants. With 12 entries of which 2 have only applied,
// the guild record gets 12 and the ranking row 10. It has to run after the list or a rank has
// changed, and does nothing for a player without a guild record.
void UpdateMemberCount() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player || !player->guildData) return;
    player->guildData->MemberCount = static_cast<int>(Guilds().playerGuildMemberList.size());
    // The ranking that was fetched a moment ago stays on show until it may be asked for again; the own guild's row
    // follows its members meanwhile, counted as the ranking counts them, without those who only applied.
    const Shared<GuildData> ranked = IsApplicant() ? nullptr : Guilds().GuildRankingList.Get(player->guildData->GID);
    if (!ranked) return;
    int members = 0;
    // The comparison adds 1 for a member and 0 for an applicant.
    for (const auto& [pid, member] : Guilds().playerGuildMemberList) members += member->Rank != GR_JOIN_REQUEST;
    ranked->MemberCount = members;
}

// The order of the reads is the layout of the record, so a field can be added or moved only
// together with what the server sends. Ranking is not read and keeps its default.
GuildData ReadGuild(PacketReader& packet) {
    GuildData guild;
    guild.GID = packet.ReadInt32();
    guild.Name = packet.ReadString();
    guild.Master_PID = packet.ReadInt32();
    guild.Master_Name = packet.ReadString();
    guild.Level = packet.ReadInt32();
    guild.Exp = packet.ReadInt32();
    guild.InfoBit = packet.ReadInt32();
    guild.MemberCount = packet.ReadInt32();
    guild.Mark = packet.ReadInt32();
    guild.Point = packet.ReadInt32();
    guild.Gold = packet.ReadInt32();
    guild.RedDiamond = packet.ReadInt32();
    guild.Buff1 = packet.ReadInt32();
    guild.Buff2 = packet.ReadInt32();
    guild.Buff3 = packet.ReadInt32();
    guild.Buff4 = packet.ReadInt32();
    guild.Notice = packet.ReadString();
    guild.Introduction = packet.ReadString();
    return guild;
}

void GuildInfo(PacketReader& packet) {
    const GuildData guild = ReadGuild(packet);
    if (const Shared<PlayerData> player = LocalPlayer()) {
        // A record is made when there is none, so that the ranking below can be read and the copy
        // has a target. A record that exists is overwritten in place, and whoever shares it sees
        // the new values.
        if (!player->guildData) player->guildData = MakeShared<GuildData>();
        // The id and the mark are also held on the player itself, apart from the guild record, so
        // both places are set.
        player->GID = guild.GID;
        player->G_Mark = guild.Mark;
        // The ranking position is not part of the record that the server sends.
        const int ranking = player->guildData->Ranking;
        *player->guildData = guild;
        // The copy has just replaced the ranking with the default of a fresh GuildData. Putting
        // the saved value back keeps a guild that stood 5th at 5.
        player->guildData->Ranking = ranking;
    }
    GuildAnnouncements::GuildInfoArrived();
}

void MemberInfo(PacketReader& packet) {
    // Read into a local record first, since the PID inside it decides which list entry is to take
    // the values.
    GuildMember read;
    read.PID = packet.ReadInt32();
    read.Name = packet.ReadString();
    // Class and level arrive as four bytes and are kept in one, so just the range 0 to 255
    // survives the cast: 45 stays 45, while 300 would become 44.
    read.Class = static_cast<uint8_t>(packet.ReadInt32());
    read.Level = static_cast<uint8_t>(packet.ReadInt32());
    read.InfoBit = packet.ReadInt32();
    read.Rank = packet.ReadInt32();
    read.Attendance = packet.ReadInt32();
    read.GiveExpWeekly = packet.ReadInt32();
    read.GiveExpTotal = packet.ReadInt32();
    read.SetLogin(packet.ReadInt32());
    read.LogoutTime = packet.ReadLong();
    read.revengeCount = packet.ReadInt32();

    // An entry that exists is filled in place instead of being replaced, so pointers to it, such
    // as PlayerGuildMemberData, go on showing the current values.
    Shared<GuildMember> member = Member(read.PID);
    if (!member) {
        member = MakeShared<GuildMember>();
        Guilds().playerGuildMemberList.Set(read.PID, member);
    }
    *member = read;
    if (IsLocalPlayer(read.PID)) Guilds().PlayerGuildMemberData = member;
    UpdateMemberCount();
    // An applicant's list and counts are kept up to date, but neither the applicants tab nor the
    // member list is announced.
    if (IsApplicant()) return;
    if (member->Rank == GR_JOIN_REQUEST) Guilds().newinfoGuild(kApplicantsTab, true);
    GuildAnnouncements::MembersChanged(0);
}

void Invited(PacketReader& packet) {
    const int inviter = packet.ReadInt32();
    // The next two fields are not used; they are read to move on to the guild's name.
    packet.ReadString();
    packet.ReadInt32();
    const std::string guildName = packet.ReadString();
    // With the option at 1 the invitation is refused at once: answer 0 goes back to the inviter
    // and the player is shown nothing.
    if (OptionManager::instance->GetSystemOption(OptionManager::GUILDINVITEOPTION) == 1) {
        return Network_Send::instance->C2G_Guild_Accept_Invite(inviter, 0);
    }
    Guilds().RecvGuildInvite(inviter, guildName);
}

void InviteAnswered(PacketReader& packet) {
    packet.ReadInt32();
    const std::string name = packet.ReadString();
    // 1 is acceptance and 0 refusal, the same 0 that Invited sends back; another value shows no
    // toast.
    const int answer = packet.ReadInt32();
    if (answer == 1) CommonUtil::OpenWarningMsg(kInviteAcceptedText, name, false);
    if (answer == 0) CommonUtil::OpenWarningMsg(kInviteRefusedText, name, false);
}

void JoinRequested(PacketReader& packet) {
    const int pid = packet.ReadInt32();
    const std::string name = packet.ReadString();
    // The master's toast uses the name from the packet and comes before the member check, so it
    // appears even if the applicant is not in the list yet. The chat line and the tab mark need
    // the entry.
    if (OwnRank() == GR_MASTER) CommonUtil::OpenWarningMsg(kJoinRequestedText, name, false);
    const Shared<GuildMember> member = Member(pid);
    if (IsLocalPlayer(pid) || IsApplicant() || !member) return;
    GuildLine(kJoinRequestedLine, member->Name);
    Guilds().newinfoGuild(kApplicantsTab, true);
}

// The line is written before the entry is removed, as it takes the name from it. When the request
// was the local player's own, no line appears and the whole guild state is cleared.
void JoinRequestWithdrawn(PacketReader& packet) {
    const int pid = packet.ReadInt32();
    if (const Shared<GuildMember> member = Member(pid)) {
        if (!IsApplicant() && !IsLocalPlayer(pid)) GuildLine(kRequestWithdrawnLine, member->Name);
        Guilds().playerGuildMemberList.Remove(pid);
    }
    if (IsLocalPlayer(pid)) Guilds().ClearGuild();
    GuildAnnouncements::JoinRequestWithdrawn();
}

// Writes a chat line and changes no list. The name in the packet is read and dropped, since the
// line takes it from the member entry; a pid without one gets no line.
void JoinedAutomatically(PacketReader& packet) {
    const int pid = packet.ReadInt32();
    packet.ReadString();
    if (IsLocalPlayer(pid) || IsApplicant()) return;
    if (const Shared<GuildMember> member = Member(pid)) GuildLine(kJoinedLine, member->Name);
}

void JoinAccepted(PacketReader& packet) {
    const int pid = packet.ReadInt32();
    packet.ReadInt32();
    const std::string name = packet.ReadString();
    // This branch takes the name from the packet and needs no member entry. The branch below does
    // need one, and ends silently for a pid that is not listed.
    if (IsLocalPlayer(pid) || IsApplicant()) return CommonUtil::OpenWarningMsg(kWeWereAcceptedText, name, false);
    const Shared<GuildMember> member = Member(pid);
    if (!member) return;
    CommonUtil::OpenWarningMsg(kAcceptedByUsText, member->Name, false);
    GuildLine(kJoinedLine, member->Name);
}

// For the local player the guild record, the raid data and the guild manager's state all go; for
// someone else just the list entry does. Without a local player neither branch runs, though the
// quit is still announced.
void Quit(PacketReader& packet) {
    const int pid = packet.ReadInt32();
    const Shared<PlayerData> player = LocalPlayer();
    if (player && IsLocalPlayer(pid)) {
        player->guildData = nullptr;
        player->guild_raidDataList.clear();
        Guilds().ClearGuild();
    } else if (const Shared<GuildMember> member = player ? Member(pid) : nullptr) {
        // Comes before the removal, and an applicant's list loses the entry without a line.
        if (!IsApplicant()) GuildLine(kLeftLine, member->Name);
        Guilds().playerGuildMemberList.Remove(pid);
    }
    // Counts after the removal, so the member who left is no longer included. After the player's
    // own quit there is no guild record and the call returns at once.
    UpdateMemberCount();
    GuildAnnouncements::MemberQuit(pid);
}

void Purged(PacketReader& packet) {
    const int pid = packet.ReadInt32();
    if (const Shared<PlayerData> player = LocalPlayer(); player && IsLocalPlayer(pid)) {
        // The name is copied before the guild is cleared, so the toast does not depend on what
        // ClearGuild leaves behind.
        const std::string ownName = player->szName;
        Guilds().ClearGuild();
        CommonUtil::OpenWarningMsg(kExpelledText, ownName, false);
        GuildAnnouncements::GuildLost(true);
    } else if (const Shared<GuildMember> member = Member(pid)) {
        if (!IsApplicant()) {
            CommonUtil::OpenWarningMsg(kExpelledText, member->Name, false);
            GuildLine(kExpelledLine, member->Name);
        }
        // Outside the applicant check, so the entry goes whether or not the player was told.
        Guilds().playerGuildMemberList.Remove(pid);
    }
    UpdateMemberCount();
    GuildAnnouncements::MembersChanged(0);
}

// The server sends the guild id and mark again when the player next logs in, so they are left as they are.
void Dismissed(PacketReader& packet) {
    // The first field is read and not used.
    packet.ReadInt32();
    CommonUtil::OpenWarningMsg(kDismissedText);
    if (const Shared<PlayerData> player = LocalPlayer()) {
        // The guild record, the raid data, the own member entry and the member list are emptied
        // one by one; GuildLost follows last, so the screens find them empty.
        player->guildData = nullptr;
        player->guild_raidDataList.clear();
    }
    Guilds().PlayerGuildMemberData = nullptr;
    Guilds().playerGuildMemberList.clear();
    GuildAnnouncements::GuildLost(false);
}

// Keeps a value in the local player's guild record, when there is one.
template <typename Value>
void KeepInRecord(Value GuildData::* field, Value value) {
    // The field and the value must have the same type, int with int or std::string with
    // std::string, as one template parameter stands for both. Without a record the value is
    // dropped, and the callers announce the change all the same.
    const Shared<PlayerData> player = LocalPlayer();
    if (player && player->guildData) (*player->guildData).*field = std::move(value);
}

// Tells about the change first and stores it afterwards. The order matters: the checks and the
// lookup of the old master must still see the ranks from before. Knight and head knight get a box,
// a new master gets a box and a chat line, and other ranks are stored without either.
void RankChanged(PacketReader& packet) {
    const int pid = packet.ReadInt32();
    const int rank = packet.ReadInt32();
    const Shared<GuildMember> member = Member(pid);
    if ((rank == GR_KNIGHT || rank == GR_HEAD_KNIGHT) && member && !IsApplicant()) {
        const std::string text =
            CommonUtil::GetSystemStr(kRankGivenText, member->Name, GuildManager::GuildRankName(rank));
        UIMessageBox_NonBtn::Open(text, kRankBoxSeconds);
    } else if (rank == GR_MASTER) {
        // Has to be found before the new rank and Master_PID are written, or the former master
        // could no longer be told from the new one.
        const Shared<GuildMember> oldMaster = Guilds().getGuildMaster();
        if (oldMaster && member) {
            if (!IsApplicant()) {
                UIMessageBox_NonBtn::Open(
                    CommonUtil::GetSystemStr(kMasterHandedOverText, member->Name, oldMaster->Name), kRankBoxSeconds);
                GuildLine(kMasterLine, member->Name);
            }
            // Stands outside the applicant check, so the record names the new master even when the
            // player is told nothing.
            KeepInRecord(&GuildData::Master_PID, pid);
            KeepInRecord(&GuildData::Master_Name, member->Name);
        }
    }
    if (member) member->Rank = rank;
    // The player carries a rank of its own beside the member entry, and OwnRank reads this one.
    // Set this late, it leaves IsApplicant above judging by the old rank, while the count below
    // uses the new one.
    if (const Shared<PlayerData> player = LocalPlayer(); player && IsLocalPlayer(pid)) player->G_Rank = rank;
    // A changed rank can change the ranking row's count: among 10 entries with 1 applicant it
    // shows 9, and 10 once that applicant gets another rank.
    UpdateMemberCount();
    GuildAnnouncements::RanksChanged();
}

// About any player in view: the guild that its name plate shows.
void RefreshInfo(PacketReader& packet) {
    // This is an object id, not a pid, so the player is reached through the object in view; an
    // object that is gone or is no player ends the answer.
    const int oid = packet.ReadInt32();
    const int gid = packet.ReadInt32();
    const int mark = packet.ReadInt32();
    const std::string name = packet.ReadString();
    const int rank = packet.ReadInt32();
    const Shared<ObjectData> object = ObjectManager::instance->GetObject(oid);
    const Shared<PlayerData> player = object ? object->playerData() : nullptr;
    if (!player) return;
    player->GID = gid;
    player->G_Mark = mark;
    player->G_Name = name;
    player->G_Rank = rank;
    // A guild id of 0 means no guild. The guild record is dropped for whichever player this is,
    // but the guild manager is cleared just for the local player, whose guild it holds.
    if (gid == 0) {
        player->guildData = nullptr;
        if (player == LocalPlayer()) Guilds().ClearGuild();
    } else if (player->guildData) {
        // A record that exists takes the new mark and name; none is created here, so for other
        // players the fields on the player itself may be all there is.
        player->guildData->Mark = mark;
        player->guildData->Name = name;
    }
}

void LoggedOut(PacketReader& packet) {
    const int pid = packet.ReadInt32();
    const int64_t logoutTime = packet.ReadLong();
    if (const Shared<GuildMember> member = Member(pid)) {
        member->SetLogin(0);
        member->LogoutTime = logoutTime;
        // An applicant's entry still takes the logout state and time, but no chat line tells of
        // it.
        if (member->Rank != GR_JOIN_REQUEST) GuildLine(kLogoutLine, member->Name);
    }
    GuildAnnouncements::MembersChanged(0);
}

void LoggedIn(PacketReader& packet) {
    const int pid = packet.ReadInt32();
    if (const Shared<GuildMember> member = Member(pid)) {
        member->SetLogin(1);
        // The line is left out for an applicant's login, for the player's own, and when the player
        // has only applied. The login state is set in all three cases.
        if (member->Rank != GR_JOIN_REQUEST && !IsLocalPlayer(pid) && !IsApplicant()) {
            GuildLine(kLoginLine, member->Name);
        }
    }
    GuildAnnouncements::MembersChanged(0);
}

// The chat line takes the level from the packet, and the entry is updated before it. The
// announcement names the one pid, while a login or logout passes 0 and so asks for the whole list.
void LevelReached(PacketReader& packet) {
    const int pid = packet.ReadInt32();
    const int level = packet.ReadInt32();
    if (const Shared<GuildMember> member = Member(pid)) {
        member->Level = static_cast<uint8_t>(level);
        if (!IsApplicant() && member->Rank != GR_JOIN_REQUEST) {
            GuildLine(kLevelLine, member->Name, std::to_string(level));
        }
    }
    GuildAnnouncements::MembersChanged(pid);
}

void Refused(PacketReader& packet) {
    const int error = packet.ReadInt32();
    // The range check keeps the lookup inside the table: 0 to 3 show a text, and another error
    // shows nothing.
    if (InRange(kErrorTexts, error)) CommonUtil::OpenWarningMsg(kErrorTexts[error]);
}

}  // namespace

// Reads the code and leaves the packet at the first field behind it, where the chosen handler goes
// on reading. Codes without a case here are passed with the packet to GuildProgressAnswers, so a
// new code about the guild itself needs its own case.
void Network_Recv::G2C_Guild(PacketReader& packet) {
    const auto code = packet.ReadCode<GUILD_PROTOCOL>();
    switch (code) {
        case GP_INFO: return GuildInfo(packet);
        case GP_MEMBER_INFO: return MemberInfo(packet);
        case GP_CREATE:
            // 1 means that the guild was founded; another result ends here without a toast or an
            // announcement.
            if (packet.ReadInt32() != 1) return;
            CommonUtil::OpenWarningMsg(kFoundedText);
            return GuildAnnouncements::GuildFounded();
        case GP_INVITE: return Invited(packet);
        case GP_ACCEPT_INVITE: return InviteAnswered(packet);
        case GP_JOIN_REQUEST: return JoinRequested(packet);
        case GP_JOIN_REQUEST_CANCEL: return JoinRequestWithdrawn(packet);
        case GP_JOIN_AUTO: return JoinedAutomatically(packet);
        case GP_JOIN_ACCEPT: return JoinAccepted(packet);
        case GP_QUIT: return Quit(packet);
        case GP_PURGE: return Purged(packet);
        case GP_DISMISS: return Dismissed(packet);
        case GP_INFO_BIT:
            // The field is read as the argument, so the packet moves on even when there is no
            // guild record to keep it in. The mark, the notice and the introduction below work the
            // same way.
            KeepInRecord(&GuildData::InfoBit, packet.ReadInt32());
            return GuildAnnouncements::SettingsChanged();
        case GP_MARK: KeepInRecord(&GuildData::Mark, packet.ReadInt32()); return GuildAnnouncements::MarkChanged();
        case GP_AUTHORITY: return RankChanged(packet);
        case GP_NOTICE: KeepInRecord(&GuildData::Notice, packet.ReadString()); return GuildAnnouncements::TextChanged();
        case GP_INTRODUCTION:
            KeepInRecord(&GuildData::Introduction, packet.ReadString());
            return GuildAnnouncements::TextChanged();
        case GP_REFRESH_INFO: return RefreshInfo(packet);
        case GP_LOGOUT: return LoggedOut(packet);
        case GP_ERROR: return Refused(packet);
        case GP_MEMBER_LEVEL: return LevelReached(packet);
        case GP_LOGIN: return LoggedIn(packet);
        default: GuildProgressAnswers::Handle(code, packet); return;
    }
}

}  // namespace halcyra
