// The player-killing answers: the local player's two lists of players met in fights, its PK mode and other players'
// offender state; and the revenge answers, which keep the guild's revenge list with its guild chat lines.
#include "base/log.h"
#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "net/features/pk_announcements.h"
#include "net/network_recv.h"
#include "net/packet_reader.h"
#include "net/protocol/session_codes.h"
#include "net/protocol/social_protocols.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

constexpr int kLostToText = 20047;  // kind 0: the other player won
// kind 1: the local player won
constexpr int kWonAgainstText = 20046;
constexpr int kRevengeRegisteredText = 20174;
constexpr int kRevengeAcceptedText = 20175;
constexpr int kRevengeAcceptRefusedText = 20173;
constexpr int kRevengeSucceededText = 20167;
constexpr int kRevengeFailedText = 20168;

void ServerSystemLine(const std::string& text) {
    ChatManager::instance->RecvChat(CT_SYSTEM, "System", text, false, true);
}

// The second name may be left out, for texts that name one side only, such as the registered
// revenge.
void GuildLine(int textIndex, std::string_view first, std::string_view second = {}) {
    ChatManager::instance->RecvChat(CT_GUILD, " ", CommonUtil::GetSystemStr(textIndex, first, second), false, false);
}

BlackListMember ReadBlackListMember(PacketReader& packet) {
    BlackListMember member;
    member.PID = packet.ReadInt32();
    // Win is also the kind: 0 or 1, it picks the list that the entry goes into and the chat line
    // that follows.
    member.Win = packet.ReadByte();
    member.Name = packet.ReadString();
    member.Class = packet.ReadByte();
    member.GuildMark = packet.ReadInt32();
    member.PK_Time = packet.ReadLong();
    member.Tel_Count = packet.ReadInt32();
    return member;
}

// Stores the entry and says whether it is news to the player: a new entry, or a teleport count that went down or
// stayed at 0.
bool KeepBlackListMember(PlayerData& own, const BlackListMember& read) {
    auto& list = own.Pk_BlackList[read.Win];
    if (const Shared<BlackListMember> kept = list.Get(read.PID)) {
        // Has to be saved before the record is overwritten below, or the comparison would see the
        // new count twice.
        const int oldCount = kept->Tel_Count;
        // From 3 to 2 is news, and so is 0 to 0. From 2 to 2, from 2 to 3 and from 0 to 3 are not.
        const bool isNews = (oldCount == 0 && read.Tel_Count == 0) || read.Tel_Count < oldCount;
        *kept = read;
        PkAnnouncements::BlackListMemberChanged(read.Win, read.PID);
        return isNews;
    }
    list.Set(read.PID, MakeShared<BlackListMember>(read));
    PkAnnouncements::BlackListMemberAdded(read.Win, read.PID);
    return true;
}

// Stores the entry in any case and then decides what the player is told. A lost fight gets its
// line only when it is news, while a won one gets it on each insert or update.
void BlackListMemberArrived(PK_PROTOCOL code, PacketReader& packet) {
    const BlackListMember read = ReadBlackListMember(packet);
    const Shared<PlayerData> own = LocalPlayer();
    if (!own) return;
    const bool isNews = KeepBlackListMember(*own, read);
    // Loading fills the lists without chat lines or a banner, since these entries are not fresh
    // events.
    if (code == PKP_LOAD) return;

    if (read.Win == 0 && isNews) {
        const std::string text = CommonUtil::GetSystemStr(kLostToText, read.Name);
        // Without a text the banner is left out too, not just the chat line.
        if (text.empty()) return;
        ServerSystemLine(text);
        // The packet has the killer's pid but the banner needs the object id, which only a player
        // known to the client can supply. For an unknown killer the chat line stands alone.
        if (const Shared<PlayerData> killer = ObjectManager::instance->GetPlayer(read.PID)) {
            PkAnnouncements::KilledBy(killer->nOID);
        }
    } else if (read.Win == 1) {
        const std::string text = CommonUtil::GetSystemStr(kWonAgainstText, read.Name);
        if (!text.empty()) ServerSystemLine(text);
    }
}

void BlackListMemberDeleted(PacketReader& packet) {
    const int pid = packet.ReadInt32();
    const uint8_t kind = packet.ReadByte();
    const Shared<PlayerData> own = LocalPlayer();
    if (!own) return;
    // A kind that the player has no list of is nothing to delete from.
    const auto list = own->Pk_BlackList.find(kind);
    if (list == own->Pk_BlackList.end()) return;
    list->second.Remove(pid);
    // Goes out whether or not the list held this pid.
    PkAnnouncements::BlackListMemberDeleted(kind, pid);
}

void ModeChanged(PacketReader& packet) {
    const int oid = packet.ReadInt32();
    const int flags = packet.ReadInt32();
    const Shared<ObjectData> own = ObjectManager::instance->playerObject();
    const Shared<PlayerData> player = LocalPlayer();
    // Only the local player's own mode is kept here. The packet names an object id, so it is
    // compared with the player's object, and a packet about someone else is dropped.
    if (!own || !player || own->nOID != oid) return;
    player->SetPkModeTypeFlag(flags);
}

void GradeChanged(PacketReader& packet) {
    const int pid = packet.ReadInt32();
    const uint8_t grade = packet.ReadByte();
    // Works for whichever player the client knows by this pid. For an unknown one the grade is
    // dropped and not kept for later.
    if (const Shared<PlayerData> player = ObjectManager::instance->GetPlayer(pid)) player->pkp_grade = grade;
}

void OffenderChanged(PacketReader& packet) {
    const int pid = packet.ReadInt32();
    const uint8_t state = packet.ReadByte();
    const int level = packet.ReadInt32();
    const int64_t time = packet.ReadLong();
    const Shared<PlayerData> player = ObjectManager::instance->GetPlayer(pid);
    // The fields have been read by now, but a player unknown to the client has no record to hold
    // them.
    if (!player) return;
    player->pkGState = state;
    player->pkLevel = level;
    player->pkTime = time;
    LogDebug("PK offender {} state {} level {} time {}", pid, state, level, time);
}

// Reads one full revenge entry and stores it under its pid, for the load, insert, update and
// accept answers alike. It announces nothing itself; the caller chooses the chat line and the
// announcement, if there are any.
Shared<GuildRevengeMember> KeepRevengeEntry(PacketReader& packet) {
    // The first number is not used, but it must be read to get to the pid behind it.
    packet.ReadInt32();
    const int pid = packet.ReadInt32();
    // An entry already in the list is filled again in place, so a repeated answer does not make a
    // second one. A new one is put into the list first and filled afterwards through the same
    // shared record.
    Shared<GuildRevengeMember> entry = GuildManager::instance->GuildRevengeList.Get(pid);
    if (!entry) {
        entry = MakeShared<GuildRevengeMember>();
        GuildManager::instance->GuildRevengeList.Set(pid, entry);
    }
    entry->PID = pid;
    entry->Name = packet.ReadString();
    entry->Request_Name = packet.ReadString();
    entry->Class = packet.ReadByte();
    entry->Level = packet.ReadInt32();
    // The server's time is converted before it is kept, so expired_time does not hold the raw
    // number from the packet.
    entry->expired_time = CommonUtil::convertServerLongTypeTime(packet.ReadLong());
    entry->tel_count = packet.ReadInt32();
    return entry;
}

// A revenge that ended, by success or failure, leaves the list with a guild line naming both sides.
void RevengeEnded(PacketReader& packet, int textIndex) {
    const int pid = packet.ReadInt32();
    const Shared<GuildRevengeMember> entry = GuildManager::instance->GuildRevengeList.Get(pid);
    // The packet has only the pid, and both names for the guild line come from the stored entry.
    // An unknown pid therefore gives no line and removes nothing.
    if (!entry) return;
    GuildLine(textIndex, entry->Request_Name, entry->Name);
    GuildManager::instance->RemoveGuildRevengeMember(pid);
}

void RevengeCountChanged(PacketReader& packet) {
    const int pid = packet.ReadInt32();
    const int count = packet.ReadInt32();
    // The count belongs to a guild member, not to an entry of the revenge list. For a pid outside
    // the guild it is dropped.
    const Shared<GuildMember> member = GuildManager::instance->playerGuildMemberList.Get(pid);
    if (!member) return;
    member->revengeCount = count;
    PkAnnouncements::MemberRevengeCountChanged(pid);
}

}  // namespace

void Network_Recv::G2C_Pk(PacketReader& packet) {
    const auto code = packet.ReadCode<PK_PROTOCOL>();
    switch (code) {
        case PKP_LOAD:
        case PKP_INSERT:
        // The three codes share one body. The code is passed on because loading must stay silent.
        case PKP_UPDATE: return BlackListMemberArrived(code, packet);
        case PKP_DELETE: return BlackListMemberDeleted(packet);
        case PKP_MODE_TYPE_FLAG: return ModeChanged(packet);
        case PKP_UPDATE_PKP_GRADE: return GradeChanged(packet);
        case PKP_UPDATE_A_OFFENDER: return OffenderChanged(packet);
        default: return;
    }
}

void Network_Recv::G2C_R_PK_Revenge_Packet(PacketReader& packet) {
    const auto code = packet.ReadCode<PK_REVENGE_PROTOCOL>();
    switch (code) {
        // A loaded entry is stored without an announcement. The load-complete code below announces
        // the list once, so the screens do not redraw for each entry.
        case PKP_REVENGE_LOAD: KeepRevengeEntry(packet); return;
        case PKP_REVENGE_LOAD_COMPLETE: return PkAnnouncements::RevengeListLoaded();
        case PKP_REVENGEINSERT_SUCCESS: {
            const Shared<GuildRevengeMember> entry = KeepRevengeEntry(packet);
            GuildLine(kRevengeRegisteredText, entry->Name);
            return PkAnnouncements::RevengeEntryChanged(entry);
        }
        // Removes the entry without a guild line, unlike the success and failure codes below,
        // which go through RevengeEnded.
        case PKP_REVENGE_DELETE: return GuildManager::instance->RemoveGuildRevengeMember(packet.ReadInt32());
        case PKP_REVENGE_UPDATE: return PkAnnouncements::RevengeEntryChanged(KeepRevengeEntry(packet));
        case PKP_REVENGE_ACCEPT_FAIL: return CommonUtil::OpenWarningMsg(kRevengeAcceptRefusedText);
        case PKP_REVENGE_ACCEPT_SUCCESS: {
            const Shared<GuildRevengeMember> entry = KeepRevengeEntry(packet);
            GuildLine(kRevengeAcceptedText, entry->Request_Name, entry->Name);
            return PkAnnouncements::RevengeEntryChanged(entry);
        }
        case PKP_REVENGE_ACCEPTCNT: {
            const uint8_t count = packet.ReadByte();
            // Without a local player the count is dropped, though the announcement still follows.
            if (const Shared<PlayerData> own = LocalPlayer()) own->pkp_revenge_accept_count = count;
            return PkAnnouncements::RevengeAcceptCountChanged();
        }
        case PKP_REVENGE_SUCCESS: return RevengeEnded(packet, kRevengeSucceededText);
        case PKP_REVENGE_FAIL: return RevengeEnded(packet, kRevengeFailedText);
        case PKP_REVENGECNT: return RevengeCountChanged(packet);
        default: return;
    }
}

}  // namespace halcyra
