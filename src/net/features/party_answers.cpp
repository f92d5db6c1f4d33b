// The party answers: the member list, the leader and the auto-accept setting in the local player's record, the party
// marks of the members' world objects, and the invitations and recall calls that the player's options or state
// answer by themselves.
#include "base/format.h"
#include "base/log.h"
#include "data/records/player_data.h"
#include "data/records/record_list.h"
#include "data/tables/buff_table.h"
#include "data/tables/game_tables.h"
#include "net/features/etc_announcements.h"
#include "net/features/party_announcements.h"
#include "net/network_recv.h"
#include "net/network_send.h"
#include "net/packet_reader.h"
#include "net/protocol/session_codes.h"
#include "net/protocol/social_protocols.h"
#include "presentation/options/option_manager.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

// ReadBuffs looks for this word anywhere in a buff row's property text and flags the buff as a
// debuff when it is there.
constexpr std::string_view kDebuffWord = "debuff";

void SystemLine(const std::string& text) {
    ChatManager::instance->RecvChat(CT_SYSTEM, "System", text, false, false);
}

// The world object of a member other than the local player, when the client knows it.
Shared<ObjectData> MemberObject(const PlayerData& own, int pid) {
    // The local player gets an empty result, so the callers below never touch the party mark of
    // the player's own object.
    if (pid == own.nPID) return {};
    const Shared<PlayerData> member = ObjectManager::instance->GetPlayer(pid);
    return member ? member->objectData : nullptr;
}

void Invited(PacketReader& packet) {
    const std::string inviter = packet.ReadString();
    const OptionManager& options = *OptionManager::instance;
    // The order of the checks decides. With both options at 1 the invitation is refused, because
    // this one comes first. With only the accept option at 1 it is accepted even during a raid
    // search, which is looked at last. The box opens only when none of the three has answered.
    if (options.GetSystemOption(OptionManager::PARTYINVITEOPTION) == 1) {
        return Network_Send::instance->C2G_Party_InviteAnswer(inviter, false);
    }
    if (options.GetSystemOption(OptionManager::PARTYACEEPTOPTION) == 1) {
        return Network_Send::instance->C2G_Party_InviteAnswer(inviter, true);
    }
    if (EtcAnnouncements::IsSearchingForRaid()) return Network_Send::instance->C2G_Party_InviteAnswer(inviter, false);
    PartyAnnouncements::Invited(inviter);
}

void LeaveOwnParty(PlayerData& own) {
    // The marks are cleared while the list still names the members. After the clear below nothing
    // here would tell whose objects to unmark.
    for (const Shared<PartyMember>& member : own.List_PartyMembers) {
        if (const Shared<ObjectData> object = MemberObject(own, member->Member_PID))
            object->isPlayerPartyMember = false;
    }
    own.List_PartyMembers.clear();
    if (UIGameMenu::instance) UIGameMenu::instance->CloseMenu(UI_TYPE::PARTY);
    PartyAnnouncements::PartyLeft();
}

// The packet names only who left. The local player's own id ends the whole party on this client,
// while another id removes one row and may lead to a disband request.
void MemberLeft(PacketReader& packet) {
    const int oid = packet.ReadInt32();
    const Shared<PlayerData> own = LocalPlayer();
    if (!own) return;

    std::string line;
    if (oid == own->nOID) {
        LeaveOwnParty(*own);
        line = "파티에서 탈퇴하였습니다.";
    } else {
        if (const Shared<PartyMember> member = FindRecord(own->List_PartyMembers, &PartyMember::Member_OID, oid)) {
            line = Format("[ {0} ] 님이 파티에서 탈퇴하였습니다.", member->Member_Name);
            PartyAnnouncements::MemberLeft(member->Member_PID);
            if (const Shared<ObjectData> object = MemberObject(*own, member->Member_PID)) {
                object->isPlayerPartyMember = false;
            }
            std::erase(own->List_PartyMembers, member);
        }
        // A party of one is no party: the last one disbands it.
        if (own->List_PartyMembers.size() <= 1) Network_Send::instance->C2G_Party_Disband();
    }
    // The line is still empty when the id matched no row. Then the chat stays silent, but the
    // panels are told to redraw all the same.
    if (!line.empty()) SystemLine(line);
    PartyAnnouncements::MembersChanged();
    LogDebug("Recv PP_LEAVE = {}", oid);
}

// Reads the complete member before looking for the local player. A missing player drops the record
// after the packet has been read through.
void MemberJoined(PacketReader& packet) {
    auto member = MakeShared<PartyMember>();
    member->Member_OID = packet.ReadInt32();
    member->Member_PID = packet.ReadInt32();
    member->Member_Name = packet.ReadString();
    member->Member_Class = packet.ReadByte();
    member->Member_Gender = packet.ReadByte();
    member->SetMemberLevel(packet.ReadByte());
    member->Member_Race = packet.ReadByte();
    member->Member_MapID = packet.ReadByte();
    member->Member_PosX = packet.ReadInt32();
    member->Member_PosY = packet.ReadInt32();
    member->Member_PosZ = packet.ReadInt32();
    member->Member_CurHp = packet.ReadInt32();
    member->Member_MaxHp = packet.ReadInt32();
    member->Member_CurMp = packet.ReadInt32();
    member->Member_MaxMp = packet.ReadInt32();
    member->Member_ParallelId = packet.ReadByte();
    member->Member_GState = packet.ReadLong();

    const Shared<PlayerData> own = LocalPlayer();
    if (!own) return;
    // The packet has no leader flag, so it is derived from the leader id known so far: with
    // PARTY_LEADER_ID 7, the member with Member_OID 7 is the leader. If the leader's id comes
    // later, LeaderChanged sets the flag then.
    member->IsLeader = member->Member_OID == own->PARTY_LEADER_ID;
    // A member announced again (a rejoin, a repeated answer) takes its old row's place instead of a second row.
    ReplaceOrAppend(own->List_PartyMembers, &PartyMember::Member_OID, member);
    // The client may not know this member's world object at this moment. Then there is nothing to
    // mark, and only the row in the list is kept.
    if (const Shared<ObjectData> object = MemberObject(*own, member->Member_PID)) object->isPlayerPartyMember = true;
    PartyAnnouncements::MembersChanged();
    PartyAnnouncements::MemberJoined(member->Member_PID);
}

void LeaderChanged(PacketReader& packet) {
    const int leader = packet.ReadInt32();
    const Shared<PlayerData> own = LocalPlayer();
    if (!own) return;
    own->PARTY_LEADER_ID = leader;
    // Goes over the whole list, so the former leader loses the flag in the same pass that gives it
    // to the new one. Sorting follows once the flags are right.
    for (const Shared<PartyMember>& member : own->List_PartyMembers) member->IsLeader = member->Member_OID == leader;
    own->SortPartyList();
    PartyAnnouncements::MembersChanged();
}

void PartyFormed(PacketReader& packet) {
    const int leader = packet.ReadInt32();
    // Four unused bytes lie between the leader and the auto-accept value.
    packet.Skip(4);
    const int autoAccept = packet.ReadInt32();
    const Shared<PlayerData> own = LocalPlayer();
    if (!own) return;
    own->PARTY_LEADER_ID = leader;
    own->AutoAccept = autoAccept;
    SystemLine("파티가 생성되었습니다.");
    // Starts the list afresh, so rows of an earlier party do not linger. The local player's own
    // row goes in here, and other members are added by MemberJoined.
    own->List_PartyMembers.clear();
    const Shared<PartyMember> self = own->GetCreateMyInfo();
    // The own row is made locally, not read from the packet, so its leader flag has to be worked
    // out here.
    self->IsLeader = leader == own->nOID;
    own->List_PartyMembers.push_back(self);
    own->SortPartyList();
    PartyAnnouncements::MembersChanged();
}

// Merges the packet's buffs into the member's list. An entry takes 9 bytes: index 4, time 4 and
// level 1. A buff that the member already has is changed in place, so an index does not get a
// second entry, and a new one is appended. A count of 0 changes nothing.
void ReadBuffs(PacketReader& packet, PartyMember& member) {
    const int count = packet.ReadByte();
    for (int i = 0; i < count; ++i) {
        const int index = packet.ReadInt32();
        const int time = packet.ReadInt32();
        const uint8_t level = packet.ReadByte();
        const auto row = GetTable<XML_Buff_Table>()->Find(index);
        // A buff without a table row is left out. Its three fields have been read by now, so the
        // next entry still starts at the right byte.
        if (!row) continue;
        const auto known = std::ranges::find(member.buffList, index, &BuffInfo::buffIndex);
        if (known != member.buffList.end()) {
            // Time and level replace the old values and are not added to them. isRefresh is set
            // only on this path, which tells a repeated buff from a new one; isUpdate is set on
            // both.
            known->buffTime = time;
            known->buffLevel = level;
            known->isUpdate = true;
            known->isRefresh = true;
            continue;
        }
        BuffInfo& buff = member.buffList.emplace_back();
        buff.SetBuffIndex(index);
        buff.buffTime = time;
        buff.buffLevel = level;
        buff.isUpdate = true;
        // Needs the table row, which is why the row is looked up before the buff is added. The
        // known buff above keeps the flag it got here.
        buff.isDebuff = row->property.find(kDebuffWord) != std::string::npos;
    }
}

void MemberUpdated(PacketReader& packet) {
    const int oid = packet.ReadInt32();
    const Shared<PlayerData> own = LocalPlayer();
    const Shared<PartyMember> member =
        own ? FindRecord(own->List_PartyMembers, &PartyMember::Member_OID, oid) : nullptr;
    // Without a local player or a matching row the rest of the packet stays unread and nothing is
    // announced.
    if (!member) return;
    member->SetMemberLevel(packet.ReadByte());
    member->Member_CurHp = packet.ReadInt32();
    member->Member_MaxHp = packet.ReadInt32();
    member->Member_CurMp = packet.ReadInt32();
    member->Member_MaxMp = packet.ReadInt32();
    member->Member_MapID = packet.ReadByte();
    member->Member_PosX = packet.ReadInt32();
    member->Member_PosY = packet.ReadInt32();
    member->Member_PosZ = packet.ReadInt32();
    member->Member_ParallelId = packet.ReadByte();
    member->Member_GState = packet.ReadLong();
    // The buffs have a variable length and lie in the middle of the packet. ReadBuffs must use up
    // exactly its own entries, or the PK grade and the guild fields behind them would be read from
    // the wrong place.
    ReadBuffs(packet, *member);
    member->Member_PKGrade = packet.ReadByte();
    member->G_Rank = packet.ReadInt32();
    member->G_Mark = packet.ReadInt32();
    member->G_Name = packet.ReadString();
    // Comes after the merge, so that it works on the new buff list, and before the announcement,
    // so that the screens find the arranged one.
    member->ArrangeBuff();
    PartyAnnouncements::MemberUpdated(member->Member_PID);
}

void RecallCalled(PacketReader& packet) {
    const int leader = packet.ReadInt32();
    const Shared<PlayerData> own = LocalPlayer();
    // A call counts only when the caller is in the party list. One from an unknown id gets no
    // answer and opens no box.
    if (!own || !FindRecord(own->List_PartyMembers, &PartyMember::Member_OID, leader)) return;
    if (PartyAnnouncements::IsTrading()) {
        return Network_Send::instance->C2G_Party_RecallMemberAnswear(own->PARTY_LEADER_ID, false);
    }
    PartyAnnouncements::RecallCalled(leader);
}

void AutoAcceptChanged(PacketReader& packet) {
    const int autoAccept = packet.ReadInt32();
    // Without a local player the value is dropped, but the announcement still goes out.
    if (const Shared<PlayerData> own = LocalPlayer()) own->AutoAccept = autoAccept;
    PartyAnnouncements::AutoAcceptChanged();
}

}  // namespace

// Reads the code first, which leaves the packet at the start of the body for the chosen handler. A
// code not listed here is ignored with its body unread.
void Network_Recv::G2C_R_Party_Packet(PacketReader& packet) {
    switch (packet.ReadCode<PARTY_PROTOCOL>()) {
        case PP_INVITE: return Invited(packet);
        case PP_LEAVE: return MemberLeft(packet);
        case PP_MEMBER: return MemberJoined(packet);
        case PP_LEADER: return LeaderChanged(packet);
        case PP_INFO: return PartyFormed(packet);
        case PP_NEW_UPDATEATTR: return MemberUpdated(packet);
        case PP_RECALL_MEMBER: return RecallCalled(packet);
        // The answer to a teleport to a member changes nothing here; its four bytes are only
        // passed over.
        case PP_TELEPORT_TO_MEMBER: return packet.Skip(4);
        case PP_AUTO_ACCEPT: return AutoAcceptChanged(packet);
        default: return;
    }
}

}  // namespace halcyra
