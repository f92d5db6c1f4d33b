/*
 * Finds the objects that a skill, or one of its effects, reaches. One getSkillTarget overload
 * walks an effect's areas in order, letting a Reach carry shape and side from area to area, and
 * gathers targets through AddInArea. The other folds the areas of a skill's first damage effect
 * into one Reach and tests once, around the caster or its target; it may also give a caster
 * without a target a new one, so calling it can change state. The order of the returned list
 * matters, because the hit resolution takes its first entry as the target of the whole hit.
 */
#include "characters/skills/skill_targets.h"

#include <algorithm>

#include "characters/char_animator.h"
#include "characters/pk_rules.h"
#include "characters/skills/skill_rows.h"
#include "characters/walking.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using enum E_SKILL_EFFECT_TARGET_TYPE;
using Objects = ObjectManager::Objects;

// What one area of an effect leaves unsaid stays as the areas before it had it.
struct Reach {
    HitShape shape{.isCircle = true};
    E_SKILL_TARGET_CLASS side = E_SKILL_TARGET_CLASS::stc_enemy;
    bool isAroundTarget = false;

    // `volume` is the target's, which lengthens the areas that point at it.
    void Take(const XML_Skill_Effect_Area& area, float volume);
};

// The volume is added in tenths, before the conversion: a sector radius of 30 against a volume of
// 5 reaches 3.5 units.
void Reach::Take(const XML_Skill_Effect_Area& area, float volume) {
    const auto size = [](int tenths, float extra = 0) { return FromTenths(extra + static_cast<float>(tenths)); };
    const auto kind = area.skill_effect_target_type;
    switch (kind) {
        case sett_self_circle:
            shape.radius = size(area.radius);
            shape.offset = size(area.offset);
            break;
        case sett_target_circle:
            shape.radius = size(area.radius);
            isAroundTarget = true;
            break;
        case sett_target_coordinate_circle:
            shape.radius = size(area.radius);
            shape.isTargetPos = true;
            break;
        case sett_self_sector_to_target:
            shape.radius = size(area.radius, volume);
            shape.angle = static_cast<float>(area.angle);
            break;
        case sett_self_rectangle_to_target:
            shape.width = size(area.width);
            shape.height = size(area.length, volume);
            shape.offset = size(area.offset);
            break;
        // Other kinds return before side and isCircle are written, so they leave the Reach exactly
        // as it was.
        default: return;
    }
    // A sector is a circle with an angle; the rectangle alone clears this flag.
    shape.isCircle = kind != sett_self_rectangle_to_target;
    side = area.skill_target_class;
}

Shared<ObjectData> TargetOf(const ObjectData& object) {
    return object.animator ? object.animator->targetData() : nullptr;
}

void AddOnce(Objects& objects, const Shared<ObjectData>& object) {
    // Null is ignored, so callers may pass a failed lookup, and an object reached by two areas is
    // listed once.
    if (object && std::ranges::count(objects, object) == 0) objects.push_back(object);
}

int TargetLimit(const ObjectData& caster, Row<XML_Skill> skill) {
    const Shared<PlayerData> player = caster.playerData();
    // A skill limit of 3 and a player bonus of 1 give 4; a missing skill or player adds 0.
    return (skill ? skill->max_target_count : 0) + (player ? player->target_count_inc : 0);
}

Objects Candidates(const Shared<ObjectData>& master, E_SKILL_TARGET_CLASS side) {
    const ObjectManager& registry = *ObjectManager::instance;
    if (side == E_SKILL_TARGET_CLASS::stc_our) return registry.GetObjects_Our(master->nOID);
    if (side == E_SKILL_TARGET_CLASS::stc_enemy) return registry.GetObjects_Enemy(master->nOID);
    if (side != E_SKILL_TARGET_CLASS::stc_party) return {};

    // The master comes first, and AddOnce keeps it from appearing twice if the member list names
    // it too. A master without player data is a party of one.
    Objects party{master};
    if (const Shared<PlayerData> player = master->playerData()) {
        for (const auto& member : player->List_PartyMembers) AddOnce(party, registry.GetObject(member->Member_OID));
    }
    return party;
}

void AddInArea(Objects& found, const Shared<ObjectData>& caster, const Reach& reach, int limit) {
    const Shared<ObjectData> master = MasterOf(caster);
    const Shared<ObjectData> mainTarget = TargetOf(*master);
    const bool isAroundTarget = reach.isAroundTarget && !reach.shape.isTargetPos;
    // Sides and the main target come from the master, but the area is centred on the caster, so a
    // summon hits around itself. For an area around a target the centre is the caster's own
    // target, and without one nothing counts as inside.
    const Shared<ObjectData> centre = isAroundTarget ? TargetOf(*caster) : caster;
    const auto isInside = [&](const ObjectData& object) {
        return centre && ObjectManager::IsIntersectsObject(*centre, object, reach.shape);
    };

    // The limit never keeps the main target out.
    Objects candidates = Candidates(master, reach.side);
    // Erasing the main target tests that it is on the wanted side and keeps the loop from meeting
    // it again. An area around the target takes it without a shape test. It still uses up a place:
    // with a limit of 3, two others can follow.
    if (std::erase(candidates, mainTarget) > 0 && (isAroundTarget || isInside(*mainTarget))) AddOnce(found, mainTarget);
    for (const Shared<ObjectData>& candidate : candidates) {
        // found also holds the targets of earlier areas, so the limit spans the whole effect.
        if (std::ssize(found) < limit && isInside(*candidate)) AddOnce(found, candidate);
    }
}

Objects OpponentsInside(const ObjectData& caster, const ObjectData& centre, const HitShape& shape) {
    Objects found = ObjectManager::instance->GetObjects(caster.nOID);
    std::erase_if(found,
                  [&](const auto& object) { return !ObjectManager::IsIntersectsObject(centre, *object, shape); });
    return found;
}

Shared<ObjectData> TargetOrNearest(const ObjectData& caster, float sightRange) {
    // The nearest object is stored as the caster's target, not just returned. A target it already
    // has is kept, whatever its distance.
    if (caster.animator && !TargetOf(caster)) {
        caster.animator->SetTargetData(ObjectManager::instance->GetNearObject(caster.nOID, sightRange));
    }
    return TargetOf(caster);
}

}  // namespace

Shared<ObjectData> MasterOf(const Shared<ObjectData>& object) {
    // Goes up one step, and falls back on the object itself when there is no owner or the owner
    // cannot be found.
    const Shared<ObjectData> owner =
        object->ownerID() != 0 ? ObjectManager::instance->GetObject(object->ownerID()) : nullptr;
    return owner ? owner : object;
}

Objects getSkillTarget(const Shared<ObjectData>& caster, const XML_Skill_Effect& effect, int skillNum) {
    const Shared<ObjectData> master = MasterOf(caster);
    const Shared<ObjectData> target = TargetOf(*master);
    Objects found;
    Reach reach;
    for (const XML_Skill_Effect_Area& area : effect.skill_target_info) {
        const auto kind = area.skill_effect_target_type;
        if (kind == sett_self || kind == sett_self_circle_party_min_curhp) {
            // Picks the owner, so the self effect of a summon lands on its master.
            AddOnce(found, master);
        } else if (kind == sett_target) {
            // What a player does to an object of the server's is for the server to say.
            if (target && !(IsRealPlayer(*master) && target->isNetworkObject)) AddOnce(found, target);
        } else {
            reach.Take(area, target ? AttackVolume(*target).value_or(0) : 0);
            AddInArea(found, caster, reach, TargetLimit(*caster, FindSkill(skillNum)));
        }
    }
    return found;
}

Objects getSkillTarget(const Shared<ObjectData>& caster, const XML_Skill& skill) {
    constexpr float kSummonRadius = 0.1f;
    constexpr float kAimRange = 10;
    const Shared<PlayerData> player = caster->playerData();
    // Rows count from 0: level 3 reads row 2, while an unlearned skill or a caster without player
    // data reads row 0.
    const auto effects = EffectsAt(skill, player ? std::max(player->GetSkillLevel(skill.index) - 1, 0) : 0);
    if (!effects) return {};
    if (!effects->se_summon_damage.empty()) {
        return OpponentsInside(*caster, *caster, {.isCircle = true, .radius = kSummonRadius});
    }
    if (effects->se_damage.empty()) return {};

    Reach reach;
    bool isSingle = false;
    for (const XML_Skill_Effect_Area& area : effects->se_damage.front().skill_target_info) {
        const auto kind = area.skill_effect_target_type;
        if (kind == sett_self) return {};
        isSingle |= kind == sett_target;
        reach.Take(area, 0);
        // Here the last area alone says where the centre is.
        if (kind == sett_self_circle || kind == sett_self_sector_to_target || kind == sett_self_rectangle_to_target) {
            reach.isAroundTarget = false;
        }
        // A circle at the target's position is treated as one around the target. A target circle
        // followed by a self circle therefore ends around the caster, and the reverse order ends
        // around the target.
        reach.isAroundTarget |= std::exchange(reach.shape.isTargetPos, false);
    }
    if (!isSingle && !reach.isAroundTarget) return OpponentsInside(*caster, *caster, reach.shape);

    const Shared<ObjectData> target = TargetOrNearest(*caster, isSingle ? skill.attack_distance : kAimRange);
    if (!target) return {};
    if (isSingle) return {target};
    // An earlier self area may have left an offset, which would shift the circle off the target.
    reach.shape.offset = 0;
    Objects found = OpponentsInside(*caster, *target, reach.shape);
    // With a limit of 4, six found become four and two stay two. Without the upper bound resize
    // would pad a short list with null entries.
    found.resize(std::clamp<ptrdiff_t>(TargetLimit(*caster, &skill), 0, std::ssize(found)));
    return found;
}

}  // namespace halcyra
