/*
 * Picks the actors that one skill effect applies to, from the effect's first area row. TargetsOf
 * returns just the caster for effects not aimed at enemies. Otherwise it puts the caster's chosen
 * target first, if in reach, and then goes through the world's actors, keeping those that pass
 * both IsEnemy and IsInside until the skill's limit is full. Table lengths go through Units before
 * they are compared with positions.
 */
#include "sandbox/features/skill_areas.h"

#include <algorithm>
#include <cmath>

namespace halcyra::sandbox {
namespace {

using enum E_SKILL_EFFECT_TARGET_TYPE;

// Clients see everyone a little behind where they are, so areas are generous.
constexpr float kSlack = 1.5f;

float Units(float tenths) {
    return tenths / kWireGroundScale;
}

float BodyRadius(Actor& actor) {
    return kSlack + (actor.AsNpc() ? Units(actor.AsNpc()->row.attack_volume) : 0);
}

bool IsInside(const XML_Skill_Effect_Area& area, const Actor& caster, const Actor* target, Actor& other) {
    const float yaw = glm::radians(caster.facing);
    const Vec3 offset = other.position - caster.position;
    // Turns the offset into the caster's own axes. Facing 90 looks along x, so someone 5 along x
    // and 2 along z is 5 ahead and 2 aside. The area's offset moves its origin forward.
    const float ahead = offset.x * std::sin(yaw) + offset.z * std::cos(yaw) - Units(area.offset);
    const float aside = std::abs(offset.x * std::cos(yaw) - offset.z * std::sin(yaw));
    const float body = BodyRadius(other);
    const bool isInCircle = std::hypot(ahead, aside) <= Units(area.radius) + body;

    switch (area.skill_effect_target_type) {
        case sett_target_circle:
        case sett_target_coordinate_circle:
            return target && other.DistanceTo(target->position) <= Units(area.radius) + body;
        case sett_self_sector_to_target:
            // The angle is the full opening, half to each side: with 90, someone 3 ahead and 3
            // aside stands at 45 and is just inside.
            return isInCircle && glm::degrees(std::atan2(aside, ahead)) <= static_cast<float>(area.angle) / 2;
        case sett_self_rectangle:
        case sett_target_rectangle:
        case sett_self_rectangle_to_target:
            return ahead >= 0 && ahead <= Units(area.length) + body && aside <= Units(area.width) / 2;
        // TargetsOf has already added the chosen target, so nobody else is hit.
        case sett_target: return false;
        default: return isInCircle;
    }
}

}  // namespace

bool IsEnemy(Actor& caster, Actor& other) {
    if (&caster == &other || !caster.Meets(other) || other.IsDead()) return false;
    // A summon fights the monsters for its owner, and is nobody's to strike.
    const Npc* summon = caster.AsNpc();
    const bool isSummon = summon && summon->owner != 0;
    if (const Npc* npc = other.AsNpc())
        return (caster.AsPlayer() || isSummon) && npc->row.hclass != "npc" && npc->owner == 0;
    // Monsters strike any player they meet, while a player strikes only the player chosen as
    // target.
    return !isSummon && (caster.AsNpc() || caster.target == other.oid);
}

std::vector<Actor*> TargetsOf(const World& world, Actor& caster, const XML_Skill& skill,
                              const XML_Skill_Effect& effect) {
    const auto area = FirstRow(effect.skill_target_info);
    if (!area) return {};
    if (area->skill_effect_target_type == sett_self || area->skill_target_class != E_SKILL_TARGET_CLASS::stc_enemy) {
        return {&caster};
    }

    std::vector<Actor*> reached;
    Actor* target = world.Find(caster.target);
    if (target && IsEnemy(caster, *target)) {
        const bool isInReach =
            caster.DistanceTo(target->position) <= Units(skill.attack_distance) + 2 * BodyRadius(*target);
        // Once dropped, the target no longer centres a circle, but an area round the caster may
        // still catch it like anyone else.
        if (!isInReach) target = nullptr;
        if (isInReach) reached.push_back(target);
    }
    // Kept at 0 or above, since a negative number would become a huge limit as size_t.
    const int targets = std::max(skill.max_target_count + caster.stats[A_TARGET_COUNT_INC], 0);
    const auto limit = static_cast<size_t>(targets);
    for (Actor* other : world.Actors()) {
        if (reached.size() >= limit) break;
        if (other != target && IsEnemy(caster, *other) && IsInside(*area, caster, target, *other))
            reached.push_back(other);
    }
    return reached;
}

}  // namespace halcyra::sandbox
