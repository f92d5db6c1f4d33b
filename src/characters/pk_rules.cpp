/*
 * Answers yes or no to single questions about an attacker and a target, from their state flags,
 * their animators' zone flags and their player records, and changes nothing. Callers combine the
 * answers into their own rules. Without an animator an object counts as outside both kinds of
 * zone, and without the player records needed nobody is spared.
 */
#include "characters/pk_rules.h"

#include "app/halcyra_manager.h"
#include "characters/char_animator.h"
#include "data/records/player_data.h"

namespace halcyra {
namespace {

bool StandsInFreeZone(const ObjectData& object) {
    return object.animator && object.animator->isFreePKZone;
}

}  // namespace

bool IsRealPlayer(const ObjectData& object) {
    return object.nPID != 0 && !object.isMonster;
}

bool StandsInSafeZone(const ObjectData& object) {
    return object.animator && object.animator->isSafeZone;
}

bool IsBelowPkLevel(const ObjectData& object) {
    return HalcyraManager::instance && object.status.level < HalcyraManager::instance->gameData.PkLimitLevel();
}

bool IsBannedAttacker(const ObjectData& attacker) {
    return attacker.HasState(CGSF_PK_CANT) && !StandsInFreeZone(attacker);
}

bool IsBannedTarget(const ObjectData& attacker, const ObjectData& target) {
    // One side in a free zone is not enough: both must stand in one for the ban to lift.
    return target.HasState(CGSF_PK_CANT) && !(StandsInFreeZone(attacker) && StandsInFreeZone(target));
}

bool SparesPartyMember(const ObjectData& attacker, const ObjectData& target) {
    const Shared<PlayerData> own = attacker.playerData();
    return own && target.nPID != 0 && own->CheckPartyMember(target.nPID) && !(own->Pk_mode_type_flag() & PMTF_PARTY);
}

bool SparesGuildMate(const ObjectData& attacker, const ObjectData& target) {
    // The first call is true only if both player records exist, so it must stay in front of the
    // two that read them.
    return SparesGuildMateOrApplicant(attacker, target) && attacker.playerData()->G_Rank != GR_JOIN_REQUEST &&
           target.playerData()->G_Rank != GR_JOIN_REQUEST;
}

bool SparesGuildMateOrApplicant(const ObjectData& attacker, const ObjectData& target) {
    const Shared<PlayerData> own = attacker.playerData();
    const Shared<PlayerData> other = target.playerData();
    return own && other && own->GID != 0 && own->GID == other->GID && !(own->Pk_mode_type_flag() & PMTF_GUILD);
}

}  // namespace halcyra
