/*
 * Tests party requests against the client's own state and sends them through Network_Send. Nothing
 * is stored here: the local player, the world objects and the map table are read afresh on each
 * call, so an answer holds only for that moment. Invite runs its tests itself, while GoToMember
 * and Recall send without testing, so the cool-down, obstacle and map tests have to come before
 * them.
 */
#include "ui/screens/social/party_actions.h"

#include "base/numbers.h"
#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "data/records/record_list.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "data/util/system_text.h"
#include "modes/quests/quest_manager.h"
#include "net/network_send.h"
#include "ui/hud/hud_helpers.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/dungeons/ui_raid_searching_btn.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra::PartyActions {
namespace {

constexpr int kCoolDownText = 20141;
constexpr int kRecallSentText = 5103;
constexpr int kMatchingText = 20073;
constexpr int kDeadText = 20086;
constexpr int kGuildOnlyText = 20155;
constexpr int kNoPartyText = 20209;
constexpr std::string_view kInstanceMap = "instance";

// An empty row, such as the one that MapsRefuse passes when there is no local player, counts as no
// instance.
bool IsInstance(const Row<TXGameTable::XML_Map>& map) {
    return map && map->type == kInstanceMap;
}

bool HasWorldBoss(const Row<TXGameTable::XML_Map>& map) {
    return map && map->world_boss != 0;
}

}  // namespace

bool RefusedByCoolDown() {
    const Shared<PlayerData> own = LocalPlayer();
    if (!own || own->partyTelCoolTime <= 0) return false;
    // The fraction is dropped: 12.7 left is shown as 12, and 0.4 still refuses although the text
    // then gets 0.
    CommonUtil::OpenWarningMsg(kCoolDownText, Truncate<int>(own->partyTelCoolTime), false);
    return true;
}

bool IsObstructed(const PartyMember& member) {
    const Shared<ObjectData> target = ObjectManager::instance->GetObject(member.Member_OID);
    if (target && target->HasBuffState(BSF_OBSTACLE)) return true;
    const Shared<ObjectData> self = LocalObject();
    return self && self->HasBuffState(BSF_OBSTACLE);
}

bool MapsRefuse(const PartyMember& member, Teleport kind) {
    const Shared<PlayerData> own = LocalPlayer();
    const auto maps = GetTable<TXGameTable::XML_Map_Table>();
    const auto here = own ? maps->Find(own->nMapID()) : nullptr;
    const auto there = maps->Find(member.Member_MapID);
    if (IsInstance(here) || IsInstance(there)) return true;
    // With a world boss only at the member's map, going there is refused but recalling the member
    // is not.
    return HasWorldBoss(kind == Teleport::GoTo ? there : here);
}

void GoToMember(const PartyMember& member) {
    if (UIGame::instance) UIGame::instance->SetAutoBtn(false);
    if (const Ref<CharAnimator> controller = LocalController()) {
        QuestManager::instance->runningPlayerTask = nullptr;
        controller->StopQuest();
        controller->StopMoveTarget();
    }
    // Reached without a HUD or a controller too; the stops above concern only this client.
    Network_Send::instance->C2G_Party_GotoMember(member.Member_OID);
}

void Recall(const PartyMember& member) {
    if (Network_Send::instance->C2G_Party_ReCallMeMember(member.Member_OID))
        CommonUtil::OpenWarningMsg(kRecallSentText, member.Member_Name, false);
}

bool RefusedByRaidMatching() {
    if (!UIRaidSearchingBtn::instance || !UIRaidSearchingBtn::instance->isSearching) return false;
    CommonUtil::OpenWarningMsg(kMatchingText);
    return true;
}

bool RefusedByDeath() {
    const Shared<ObjectData> self = LocalObject();
    if (!self || !self->isDead()) return false;
    CommonUtil::OpenWarningMsg(kDeadText);
    return true;
}

bool RefusedOutsideGuild(int pid) {
    const Shared<PlayerData> own = LocalPlayer();
    // Off a guild-raid map the test passes before the guild is asked, so `pid` has no influence
    // there.
    if (!own || !own->isGuildRaid || GuildManager::instance->CheckMyGuildMember(pid)) return false;
    CommonUtil::OpenWarningMsg(kGuildOnlyText);
    return true;
}

bool Invite(const std::string& name, int pid) {
    // The chain ends at the first test that refuses, so at most one of the three warnings shows.
    if (RefusedByRaidMatching() || RefusedByDeath() || RefusedOutsideGuild(pid)) return false;
    return Network_Send::instance->C2G_Party_Invite(name);
}

Shared<PartyMember> FindMember(int oid) {
    const Shared<PlayerData> own = LocalPlayer();
    // Object id 0 never reaches the search, so it cannot match a record whose Member_OID is still
    // 0.
    return own && oid != 0 ? FindRecord(own->List_PartyMembers, &PartyMember::Member_OID, oid) : nullptr;
}

bool RefusedWithoutParty() {
    const Shared<PlayerData> own = LocalPlayer();
    // Without a local player this refuses, unlike the invitation tests above, which let such a
    // case pass.
    if (own && !own->List_PartyMembers.empty()) return false;
    CommonUtil::OpenWarningMsg(kNoPartyText);
    return true;
}

bool IsLeader() {
    const Shared<PlayerData> own = LocalPlayer();
    return own && own->nOID == own->PARTY_LEADER_ID;
}

}  // namespace halcyra::PartyActions
