/*
 * Maintains the player's lists of party members, friends, mail, guild raids, runes and counters.
 * Most methods are thin uses of the record_list.h helpers, which find a shared record by a key
 * field, so a key should occur once per list. AddRune also brings the open rune screen up to date
 * after the list has changed.
 */
#include <algorithm>
#include <tuple>

#include "app/halcyra_manager.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/records/player_data.h"
#include "data/records/record_list.h"
#include "engine/scene/node.h"
#include "ui/screens/progress/ui_rune.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// Gives the first UTF-16 unit, so names are ordered by code value and not by the rules of a
// language. An empty name gives 0 and sorts first.
char16_t Initial(const std::string& name) {
    const std::u16string units = ToUtf16(name);
    return units.empty() ? 0 : units.front();
}

}  // namespace

bool PlayerData::CheckPartyMember(std::string_view name) const {
    return static_cast<bool>(FindRecord(List_PartyMembers, &PartyMember::Member_Name, name));
}

bool PlayerData::CheckPartyMember(int pid) const {
    return static_cast<bool>(FindRecord(List_PartyMembers, &PartyMember::Member_PID, pid));
}

Shared<PartyMember> PlayerData::GetCreateMyInfo() const {
    auto member = MakeShared<PartyMember>();
    member->Member_OID = nOID;
    member->Member_PID = nPID;
    member->Member_Name = szName;
    member->Member_MapID = static_cast<uint8_t>(mapID_);
    member->Member_Class = charType.byClass;
    member->Member_Gender = charType.byGander;
    member->Member_Race = charType.byRace;
    // Without a character in the scene there is no status or position to copy, so level, HP, MP
    // and coordinates keep their defaults.
    if (!objectData) return member;

    const CharacterStatus& status = objectData->status;
    member->SetMemberLevel(static_cast<uint8_t>(status.level));
    member->Member_CurHp = status.cur_hp;
    member->Member_MaxHp = status.max_hp();
    member->Member_CurMp = status.cur_mp;
    member->Member_MaxMp = status.max_mp();

    const Vec3 position = objectData->Position();
    member->Member_PosX = Truncate(position.x);
    member->Member_PosY = Truncate(position.y);
    member->Member_PosZ = Truncate(position.z);
    return member;
}

void PlayerData::SortPartyList() {
    // The leader moves to the front and the others keep their order.
    std::ranges::stable_partition(List_PartyMembers, [](const auto& member) { return member->IsLeader; });
}

void PlayerData::FriendListDelete(FriendMembers& list, int pid) {
    RemoveRecord(list, &FriendMember::PID, pid);
}

// The record is shared, so the change shows in FriendList at once. A pid that is not a friend is
// ignored.
void PlayerData::FriendShipSend(int pid, FRIEND_POINT_STATE state) {
    if (const auto member = FindRecord(FriendList, &FriendMember::PID, pid)) member->PointSend = state;
}

void PlayerData::FriendShipRecv(int pid, FRIEND_POINT_STATE state) {
    if (const auto member = FindRecord(FriendList, &FriendMember::PID, pid)) member->PointRecv = state;
}

bool PlayerData::CheckMyFriend(int pid) const {
    return static_cast<bool>(FindRecord(FriendList, &FriendMember::PID, pid));
}

void PlayerData::SortFriendList() {
    std::ranges::stable_sort(FriendList, {}, [](const Shared<FriendMember>& member) {
        // False sorts before true, so connected friends come first; the negated level puts higher
        // ones ahead. An online level 40 precedes an online 35, and both precede an offline 60.
        return std::tuple(!member->isConnect, -member->Level, Initial(member->Name));
    });
}

void PlayerData::DeleteMailData(int mailID) {
    RemoveRecord(MailList, &MailData::MID, mailID);
}

// Somebody who has merely asked to join already carries the guild's GID, so the rank is checked on
// both sides.
bool PlayerData::CheckGuildMember(const PlayerData& other) const {
    return GID != 0 && GID == other.GID && G_Rank != GR_JOIN_REQUEST && other.G_Rank != GR_JOIN_REQUEST;
}

void PlayerData::AddGuildRaidData(const Shared<GuildRaidData>& raid) {
    ReplaceOrAppend(guild_raidDataList, &GuildRaidData::raid_index, raid);
}

bool PlayerData::CehckOpenGuildRaidData() const {
    return static_cast<bool>(GetCurRaidData());
}

Shared<GuildRaidData> PlayerData::GetCurRaidData() const {
    for (const auto& raid : guild_raidDataList) {
        // The first raid in list order that is still running is returned, not the one that ends
        // last; a raid expiring exactly now no longer counts.
        if (raid->expired_time > HalcyraManager::instance->GetServerDateTime()) return raid;
    }
    return {};
}

void PlayerData::AddRune(const Shared<RuneData>& rune) {
    // The rune must not be null, since its index is read here and again for the screen.
    ReplaceOrAppend(RuneDataList, &RuneData::index, rune);

    const Ref<UIRune> screen = UIRune::instance;
    if (!screen) return;
    screen->RefreshTabLabels();
    screen->RefreshTypeNeedCount();
    screen->setRuneInfo(rune->index());
    screen->RefreshRuneicon();
}

// Adds up levels over all runes of the type: levels 3 and 4 give 7, and no rune gives 0.
int PlayerData::GetRunTypeLevel(int runeType) const {
    int total = 0;
    for (const auto& rune : RuneDataList) {
        if (rune->rune_type == runeType) total += rune->level;
    }
    return total;
}

void PlayerData::AddEtc_CountData(const Shared<EtcpCountData>& counter) {
    // A counter with a known index replaces the old one, so its index has to be set before it is
    // added.
    if (counter) etc_countList[counter->index()] = counter;
}

Shared<EtcpCountData> PlayerData::GetEtc_CountData(int index) const {
    return etc_countList.Get(index);
}

}  // namespace halcyra
