/*
 * Handles the player's PK mode and decides who counts as an enemy. A wanted mode is proposed from
 * the flags and sent to the server, while pkMode_ changes only through SetPkModeTypeFlag.
 */
#include "data/records/player_data.h"
#include "engine/scene/game_time.h"
#include "net/network_send.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kAttackerMarkSeconds = 300;

}  // namespace

void PlayerData::SetPkModeTypeFlag(int mode) {
    pkMode_ = mode;
    isPartyAttack = (mode & PMTF_PARTY) != 0;
    isGuildAttack = (mode & PMTF_GUILD) != 0;
}

int PlayerData::ProposedPkMode(bool isPk) const {
    if (objectData && objectData->HasBuffState(BSF_CHAOS)) return PMTF_ON | PMTF_PARTY | PMTF_GUILD;
    return (isPk ? PMTF_ON : 0) | (isPartyAttack ? PMTF_PARTY : 0) | (isGuildAttack ? PMTF_GUILD : 0);
}

// Sends nothing when the proposal equals the stored mode; SendForecedPkState skips that
// comparison.
void PlayerData::SendPkState(bool isPk) const {
    if (ProposedPkMode(isPk) != pkMode_) SendForecedPkState(isPk);
}

void PlayerData::SendForecedPkState(bool isPk) const {
    Network_Send::instance->C2G_PK_Mode_Type_flag(ProposedPkMode(isPk));
}

bool PlayerData::IsEnemyPlayer(int pid) const {
    // A marked attacker is an enemy even inside the own party or guild, since this test comes
    // before those exemptions.
    if (enemyList.Contains(pid)) return true;
    const Shared<PlayerData> local = LocalPlayer();
    if (!local) return false;
    const Shared<PlayerData> other = ObjectManager::instance->GetPlayer(pid);
    if (!other) return false;

    if (!isPartyAttack && local->CheckPartyMember(pid)) return false;
    // GID 0 means no guild, so two players without one are not taken for guild mates.
    if (!isGuildAttack && local->GID != 0 && other->GID == local->GID) return false;

    const int mode = local->pkMode_;
    if (mode & PMTF_ALL) return true;
    if ((mode & PMTF_OFFENDER) && other->pkLevel > 0) return true;
    return (mode & PMTF_MURDERER) && other->pkGState != 0;
}

void PlayerData::ExpireAttackerMarks() {
    // Expired ids are gathered first because removing from enemyList inside the loop would disturb
    // the iteration.
    std::vector<int> expired;
    for (const auto& [pid, markedAt] : enemyList) {
        if (Time::Now() - markedAt >= kAttackerMarkSeconds) expired.push_back(pid);
    }
    for (const int pid : expired) {
        enemyList.Remove(pid);
        Network_Send::instance->C2G_Pk_Attack_Del(pid);
    }
}

}  // namespace halcyra
