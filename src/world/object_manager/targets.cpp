/*
 * Chooses targets from the object registry and tests hits against them. The two nearest-target
 * searches share the loop in Nearest and hand it a measure that both judges a candidate and gives
 * its distance, while the list searches share Select with a yes-or-no filter. Which rules apply
 * depends on the side of the searcher: monsters take prey by straight distance, and others pass
 * through the siege and player-killing rules. The registry is only read; what may change is the
 * controller's counter target, which is dropped once it is dead.
 */
#include <cmath>
#include <optional>

#include "app/halcyra_manager.h"
#include "characters/char_animator.h"
#include "engine/scene/node.h"
#include "world/object_manager.h"
#include "world/terrain.h"

namespace halcyra {
namespace {

// A target counts as a box of this half size in the rectangle test.
constexpr float kTargetHalfSize = 0.005f;

// Copies of players, such as the arena's opponent, fight as monsters.
bool IsRealPlayer(const ObjectData& object) {
    return object.nPID != 0 && !object.isMonster;
}
// Not the opposite of IsRealPlayer: an NPC without an nPID and without the monster flag is on
// neither side.
bool IsOnMonsterSide(const ObjectData& object) {
    return object.isMonster || (object.nPID == 0 && !object.isNPC);
}
bool IsShown(const ObjectData& object) {
    return object.gameObject && object.gameObject->ActiveSelf();
}
bool InSafeZone(const ObjectData& object) {
    return object.animator && object.animator->isSafeZone;
}
bool InFreeZone(const ObjectData& object) {
    return object.animator && object.animator->isFreePKZone;
}

// Guardians carry the NPC flag, and monsters attack them too.
bool IsPreyOfMonsters(const ObjectData& object) {
    // The monster flag is not asked, so an object with both an nPID and that flag counts as prey
    // too.
    return (object.isNPC || object.nPID != 0) && IsShown(object) && !object.isDead();
}

// Needs a node but not an active one, unlike IsPreyOfMonsters. Real players are left out, so the
// list searches never get as far as the player-killing rules.
bool IsPreyOfPlayers(const ObjectData& object) {
    return object.gameObject && !IsRealPlayer(object) && !object.isNPC && !object.isDead();
}

// The limit itself is not below: with a limit of 50, level 49 is held back and level 50 is not.
// Without a manager nobody counts as below.
bool IsBelowPkLevel(const ObjectData& object) {
    return HalcyraManager::instance && object.status.level < HalcyraManager::instance->gameData.PkLimitLevel();
}

// The player-killing rules that both searches share.
bool MayAttackPlayer(const ObjectData& searcher, const ObjectData& other) {
    if (other.HasState(CGSF_INVISIBLE_GM) || searcher.HasBuffState(BSF_TRANSFORM_CARAPULT)) return false;
    // The state is waived only when both stand in a free zone; one of them alone is not enough.
    if (other.HasState(CGSF_PK_CANT) && !(InFreeZone(searcher) && InFreeZone(other))) return false;
    if (IsBelowPkLevel(other)) return false;
    // Confusion is asked after the rules that protect the other player but before the searcher's
    // own options, safe zones and party. A confused searcher may therefore attack a party member
    // with auto PK turned off.
    if (searcher.HasBuffState(BSF_CHAOS)) return true;

    const Shared<PlayerData> player = searcher.playerData();
    if (!player || player->AutoPkOption == 0) return false;
    if (InSafeZone(other) || IsBelowPkLevel(searcher) || searcher.HasBuffState(BSF_CLOAKING)) return false;
    if (searcher.HasState(CGSF_PK_CANT) && !InFreeZone(searcher)) return false;
    return !player->CheckPartyMember(other.nPID) || (player->Pk_mode_type_flag() & PMTF_PARTY);
}

// The further rules of the search all around.
bool MapAndGuildAllow(const ObjectData& searcher, const ObjectData& other) {
    const Shared<PlayerData> player = searcher.playerData();
    if (!player) return true;
    if (!player->isPvpMap()) return false;
    if (searcher.HasBuffState(BSF_CHAOS) || (player->Pk_mode_type_flag() & PMTF_GUILD)) return true;
    // Someone without player data cannot be looked up in the guild and is let through here;
    // MayAttackPlayer still has its say afterwards.
    return !other.playerData() || !player->CheckGuildMember(*other.playerData());
}

// True only for the local player while defending the castle, whose own siege objects must not be
// chosen as targets.
bool DefendsIt(const ObjectData& searcher, const ObjectData& candidate) {
    const bool isSiegeObject = candidate.castleObjectType != COI_NONE && candidate.castleObjectType < COI_MAX;
    return isSiegeObject && searcher.IsLocalPlayer() && LocalPlayer()->IsCastleDefense;
}

Vec3 OriginOf(const ObjectData& searcher) {
    return searcher.gameObject ? searcher.gameObject->Position() : kZero;
}

// An optional, although it always holds a value, so that callers can write it in one conditional
// expression with std::nullopt.
std::optional<float> StraightDistance(const ObjectData& searcher, const ObjectData& candidate) {
    return Distance(OriginOf(searcher), candidate.Position());
}

// Monsters are many, so only the way to a player is measured along the ground.
std::optional<float> DistanceForPlayer(const ObjectData& searcher, const ObjectData& candidate) {
    if (DefendsIt(searcher, candidate)) return std::nullopt;
    if (IsRealPlayer(candidate) && !MayAttackPlayer(searcher, candidate)) return std::nullopt;
    // Reached by real players only after MayAttackPlayer has agreed, so no walking distance is
    // worked out for one that is refused.
    if (!candidate.isMonster) return WalkingDistance(OriginOf(searcher), candidate.Position());
    if (searcher.HasBuffState(BSF_TRANSFORM_CHARIOT)) return std::nullopt;
    return StraightDistance(searcher, candidate);
}

// Keeps the order of the registry, not that of distance.
template <class Filter>
ObjectManager::Objects Select(const ObjectManager& registry, Filter keeps) {
    ObjectManager::Objects selected;
    for (const auto& [oid, object] : registry.objectList()) {
        if (!object->isObject && keeps(*object)) selected.push_back(object);
    }
    return selected;
}

// A body on its way stands nowhere yet, and its object has neither its row's name nor its health.
bool IsArriving(const ObjectData& object) {
    return object.isStartLoading && !object.isLoadingComplete;
}

// `measure` gives no distance for a candidate that may not be chosen.
template <class Measure>
Shared<ObjectData> Nearest(const ObjectManager& registry, const ObjectData& searcher, float range, Measure measure) {
    // `range` shrinks to the best distance so far. With a range of 10 and distances 7, 9 and 4,
    // the 7 is taken, the 9 refused and the 4 taken. The comparison is strict, so a candidate
    // exactly at the range is out and the first of two equals stays.
    Shared<ObjectData> best;
    for (const auto& [oid, candidate] : registry.objectList()) {
        // These tests come before `measure`, which can therefore count on a candidate that has a
        // node and is not the searcher.
        if (candidate.Get() == &searcher || candidate->isObject || !candidate->gameObject || candidate->isDead() ||
            IsArriving(*candidate))
            continue;
        const std::optional<float> distance = measure(*candidate);
        if (distance && *distance < range) {
            range = *distance;
            best = candidate;
        }
    }
    return best;
}

// The target that the player picked by hand, or else the one to strike back at.
Shared<ObjectData> PresetTarget(CharAnimator& controller) {
    Shared<ObjectData> picked = controller.userSelectTargetData();
    if (picked && !picked->isDead()) return picked;
    if (!controller.isActiveAuto() || LocalPlayer()->CounterAttack != 1) return {};

    Shared<ObjectData> attacker = controller.counterTargetData();
    // Covers two cases: no attacker gives an empty result, and a living one is the target. Past
    // this line the attacker is dead and is forgotten.
    if (!attacker || !attacker->isDead()) return attacker;
    controller.SetCounterTargetData(nullptr);
    return {};
}

// Whether any of the target's box lies within `halfExtent` of the centre along `axis`.
bool WithinSlab(Vec3 fromCenter, Vec3 axis, float halfExtent) {
    // The reach of the box along the axis, which has to be of unit length. Along (1, 0, 0) it is
    // 0.005; along a level diagonal (0.707, 0, 0.707) it is about 0.0071.
    const float margin = kTargetHalfSize * (std::abs(axis.x) + std::abs(axis.y) + std::abs(axis.z));
    return std::abs(glm::dot(fromCenter, axis)) <= halfExtent + margin;
}

}  // namespace

Shared<ObjectData> ObjectManager::GetNearObject(int oid, float sightRange) const {
    const Shared<ObjectData> searcher = GetObject(oid);
    if (!searcher) return {};
    const bool isConfused = searcher->HasBuffState(BSF_CHAOS);
    // Confusion sets the player's own pick aside, so that the search below decides. Otherwise the
    // pick is returned whatever its distance.
    if (searcher == playerObject() && searcher->animator && !isConfused) {
        if (const Shared<ObjectData> picked = searcher->animator->userSelectTargetData()) return picked;
    }

    return Nearest(*this, *searcher, sightRange, [&](const ObjectData& candidate) -> std::optional<float> {
        if (!IsShown(candidate) || candidate.IsDeadOnServer()) return std::nullopt;
        if (IsOnMonsterSide(*searcher)) {
            return IsPreyOfMonsters(candidate) ? StraightDistance(*searcher, candidate) : std::nullopt;
        }
        // A confused searcher passes over monsters, which turns it against players instead.
        if (candidate.isNPC || InSafeZone(candidate) || (isConfused && candidate.isMonster)) return std::nullopt;
        if (IsRealPlayer(candidate) && !MapAndGuildAllow(*searcher, candidate)) return std::nullopt;
        return DistanceForPlayer(*searcher, candidate);
    });
}

Shared<ObjectData> ObjectManager::GetForwardNearObject(Vec3 forward, int oid, float sightRange) const {
    const Shared<ObjectData> searcher = GetObject(oid);
    if (!searcher) return {};
    if (searcher == playerObject() && searcher->animator) {
        if (const Shared<ObjectData> preset = PresetTarget(*searcher->animator)) return preset;
    }

    return Nearest(*this, *searcher, sightRange, [&](const ObjectData& candidate) -> std::optional<float> {
        const Vec3 direction = Normalized(candidate.Position() - OriginOf(*searcher));
        // Drops what lies behind. With forward (0, 0, 1), a direction of (0.6, 0, 0.8) gives 0.8
        // and stays, while (0.6, 0, -0.8) is dropped; exactly sideways gives 0 and stays.
        if (candidate.isNPC || glm::dot(forward, direction) < 0) return std::nullopt;
        // The side is read from nPID alone here, not from IsOnMonsterSide. A searcher without one
        // takes only candidates that have one.
        if (searcher->nPID != 0) return DistanceForPlayer(*searcher, candidate);
        return candidate.nPID != 0 ? StraightDistance(*searcher, candidate) : std::nullopt;
    });
}

ObjectManager::Objects ObjectManager::GetObjects(int oid) const {
    const Shared<ObjectData> searcher = GetObject(oid);
    if (!searcher) return {};
    const auto isPrey = IsOnMonsterSide(*searcher) ? IsPreyOfMonsters : IsPreyOfPlayers;
    return Select(*this, [&](const ObjectData& object) { return &object != searcher.Get() && isPrey(object); });
}

ObjectManager::Objects ObjectManager::GetObjects_Enemy(int oid) const {
    Objects enemies = GetObjects(oid);
    // A list with entries proves that the oid was found, so the second GetObject can be
    // dereferenced.
    if (!enemies.empty() && !IsOnMonsterSide(*GetObject(oid))) {
        std::erase_if(enemies, [](const auto& enemy) { return enemy->isNetworkObject || enemy->IsDeadOnServer(); });
    }
    return enemies;
}

ObjectManager::Objects ObjectManager::GetObjects_Our(int oid) const {
    const Shared<ObjectData> searcher = GetObject(oid);
    if (!searcher) return {};
    // Monsters get everything shown and alive that is neither an NPC nor a real player. The
    // searcher is not left out of its own list.
    const bool wantsPlayers = !IsOnMonsterSide(*searcher);
    return Select(*this, [&](const ObjectData& object) {
        return !object.isNPC && IsShown(object) && !object.isDead() && IsRealPlayer(object) == wantsPlayers;
    });
}

bool ObjectManager::IsIntersectsObject(const ObjectData& owner, const ObjectData& target, const HitShape& shape) {
    if (!owner.gameObject || !target.gameObject) return false;
    const Quat facing = owner.gameObject->Rotation();
    const Vec3 forward = facing * kForward;
    const Vec3 base = shape.isTargetPos && owner.animator ? owner.animator->targetPos : owner.Position();
    // Measured from the middle of the shape, which `offset` moves ahead of its base along the
    // owner's facing.
    const Vec3 fromCenter = target.Position() - (base + forward * shape.offset);

    // Height runs along the facing and width across it: 4 by 2 reaches 2 ahead and behind and 1 to
    // each side. The third axis is not tested.
    if (!shape.isCircle) {
        return WithinSlab(fromCenter, forward, shape.height / 2) &&
               WithinSlab(fromCenter, facing * kRight, shape.width / 2);
    }
    // An angle of 0, or of 360 and more, means the full circle. The sector opens from the owner,
    // not from the moved centre: 90 degrees allows 45 to each side, a dot product of at least
    // about 0.707.
    if (shape.angle > 0 && shape.angle < 360) {
        const Vec3 direction = Normalized(target.Position() - owner.Position());
        if (glm::dot(forward, direction) < std::cos(shape.angle * 0.5f * kDegreesToRadians)) return false;
    }
    return Length(fromCenter) <= shape.radius;
}

}  // namespace halcyra
