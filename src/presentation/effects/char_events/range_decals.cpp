/*
 * Draws the area that a skill will hit as a decal on the ground. ShowAttackRange checks the
 * player's options, takes the area from the skill tables through DamageAreaOf, lets PlanDecal turn
 * it into shape, place and size, and applies that plan to a pooled effect. Any step that finds
 * nothing ends the attempt, so a skill without a damage area shows no decal.
 */
#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "engine/render/decal.h"
#include "presentation/effects/char_events.h"
#include "presentation/effects/effect_pool.h"
#include "presentation/options/option_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using namespace TXGameTable;

constexpr Vec3 kAboveGround{0, 0.05f, 0};

struct DecalPlan {
    std::string_view shape;
    Vec3 position{};
    Quat rotation = kNoRotation;
    float size = 0;
    float aspectRatio = 1;
};

// Lengths in the area table are whole tenths of a unit: 35 becomes 3.5.
float Units(int tenths) {
    return static_cast<float>(tenths) * 0.1f;
}

// The area of the first effect that does damage.
Row<XML_Skill_Effect_Area> DamageAreaOf(int skillNum) {
    const Row<XML_Skill_Table> skills = GetTable<XML_Skill_Table>();
    const Row<XML_Skill> skill = skills ? skills->Find(skillNum) : nullptr;
    // Only the first level is consulted, so the decal does not depend on the caster's level in the
    // skill.
    const auto level = skill ? FirstRow(skill->Levels()) : nullptr;
    const auto effects = level ? level->Effects() : nullptr;
    if (!effects) return nullptr;
    // The order of the lists decides which area is shown. A skill with both direct damage and
    // damage over time shows the area of the direct damage.
    for (const auto* list : {&effects->se_damage, &effects->se_damage_by_target_hp_per,
                             &effects->se_dot_by_target_hp_per, &effects->se_dot_by_my_damage_per}) {
        if (!list->empty()) return FirstRow(list->front().skill_target_info);
    }
    return nullptr;
}

// `aim` is where the caster last saw its target.
std::optional<DecalPlan> PlanDecal(const XML_Skill_Effect_Area& area, Node& model, const Ref<Node>& target, Vec3 aim) {
    using enum E_SKILL_EFFECT_TARGET_TYPE;
    // The character is the parent of its model, and the two may be turned differently. Position
    // and rotation come from the character, while the shift follows the model's forward direction.
    const Node& caster = model.Parent() ? *model.Parent() : model;
    const Vec3 ahead = kForward * Units(area.offset);
    const Vec3 shift = model.Forward() * Units(area.offset);
    DecalPlan plan{"circle", caster.ToWorld(kAboveGround), caster.Rotation(), Units(area.radius)};

    switch (area.skill_effect_target_type) {
        case sett_self_circle: plan.position += shift; break;
        case sett_self_circle_to_target: plan.position = caster.ToWorld(kAboveGround + ahead) + shift; break;
        case sett_target_circle:
            // Without a target node the last known aim is used, and the offset ahead is then left
            // out.
            plan.position = target ? target->ToWorld(kAboveGround + ahead) : aim + kAboveGround;
            break;
        case sett_target_coordinate_circle: plan.position = aim + kAboveGround; break;
        case sett_self_sector_to_target:
            plan.shape = "sector";
            if (area.angle < 1) plan.rotation *= FromYaw(180);
            break;
        case sett_self_rectangle:
        case sett_self_rectangle_to_target:
            // The length divides the width below, so a rectangle without one can't be drawn.
            if (area.length <= 0) return std::nullopt;
            plan.shape = "rectangle";
            plan.position += shift;
            // The size is half the length, and the aspect ratio is width to length. A length of 60
            // and a width of 20 give a size of 3 and a ratio of about 0.33.
            plan.size = Units(area.length) * 0.5f;
            plan.aspectRatio = static_cast<float>(area.width) / static_cast<float>(area.length);
            break;
        // Target types with no case of their own get no decal.
        default: return std::nullopt;
    }
    return plan;
}

// The player chooses whether to see the ranges of the own skills (and of what the player summoned), and those of
// everybody else's.
bool IsRangeShown(const Shared<ObjectData>& caster) {
    const Shared<ObjectData> owner =
        caster && caster->ownerID() != 0 ? ObjectManager::instance->GetObject(caster->ownerID()) : nullptr;
    // If the owner can't be found, the summon is judged by itself.
    const Shared<ObjectData>& who = owner ? owner : caster;
    // A model without an object counts as the player's own and follows that option.
    const bool isOwn = !who || who->IsLocalPlayer();
    const auto option = isOwn ? OptionManager::MYSKILLRANGEVIEWOPTION : OptionManager::TARGETSKILLRANGEVIEWOPTION;
    return OptionManager::instance->GetSystemOption(option) == OptionManager::ON;
}

}  // namespace

void CharEvents::ShowAttackRange(int skillNum, Ref<Node> target) {
    const Shared<ObjectData> caster = ObjectManager::instance ? ObjectManager::instance->GetObject(nOID) : nullptr;
    if (!IsRangeShown(caster)) return;
    const auto area = DamageAreaOf(skillNum);
    if (!area) return;
    const auto plan =
        PlanDecal(*area, GetNode(), target, Controller() ? Controller()->targetPos : GetNode().Position());
    if (!plan) return;

    // The caster's nPID picks the prefab: 0 gives N, and everything else, including a missing
    // caster, gives P. A circle from a player with a nonzero nPID loads range_eff_circle_decal_P.
    const std::string path = Format("Assets/Design/Fx/Prefabs/Scene_Fx/range_eff_{0}_decal_{1}.prefab", plan->shape,
                                    caster && caster->nPID == 0 ? "N" : "P");
    const Ref<Node> effect = EffectPool::instance->LoadEffect(path, &adEffectList, nOID);
    if (!effect) return;

    // LoadEffect returns the copy without a parent, so this local transform is also its place in
    // the world.
    effect->SetLocalTransform(plan->position, plan->rotation, kOne);
    if (const Ref<Decal> decal = effect->GetInTree<Decal>()) {
        decal->size = plan->size;
        decal->aspectRatio = plan->aspectRatio;
    }
}

}  // namespace halcyra
