/*
 * Carries out one reported skill use on the objects in the world. Apply walks the groups:
 * ApplyAtOnce changes each target directly, NoteBuff drops buffs that did not take, and HandOver
 * passes the remaining results to the caster's animator. StartCaster is separate and makes a
 * remote caster face its target and play the skill. Objects are looked up by id at each step,
 * because a caster or target may not be present.
 */
#include "net/world/skill_execution.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/numbers.h"
#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/node.h"
#include "net/features/chat_announcements.h"
#include "net/network_send.h"
#include "presentation/effects/target_line_render.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kNuclearSkill = 310;
constexpr int kTetherBuffs[] = {20128, 20028};
constexpr int kBuffResistedText = 20074;
constexpr float kLeashLength = 4.5f;
constexpr const char* kCancelBuffEffect = "Assets/Design/Fx/Prefabs/Guardian_debuff_Eff/G_Gardenia_debuff_cancel_eff";

Shared<ObjectData> Find(int oid) {
    return ObjectManager::instance->GetObject(oid);
}

// Adds the rage that the player's class gains from a hit; a class without an entry gains none. A
// skill whose aggro_skill is 1 then also forces the player's target onto the caster, after
// clearing the counter target and the one the user selected.
void EnrageLocalPlayer(const SkillExecution& use) {
    PlayerData& player = *LocalPlayer();
    if (HalcyraManager::instance) {
        const auto& rageByClass = HalcyraManager::instance->gameData.class_HitRageList;
        if (const auto rage = rageByClass.find(player.charType.byClass); rage != rageByClass.end())
            player.rageCurrent += rage->second;
    }

    const auto skill = GetTable<XML_Skill_Table>()->Find(use.skillIndex);
    const Ref<CharAnimator> controller = player.objectData->animator;
    if (!skill || skill->aggro_skill != 1 || !controller) return;
    controller->SetCounterTargetData(nullptr);
    controller->SetUserSelectTargetData(nullptr);
    controller->SetTargetData(Find(use.casterOID));
}

void NoteDamage(const SkillExecution& use, const SkillEffectInfo& result, ObjectData& target) {
    if ((result.damageFlag & DF_FINISH) && target.animator) {
        target.animator->finishDamageFlag = result.damageFlag;
        target.animator->finishSkill = use.skillIndex;
    }
    if (target.IsLocalPlayer()) {
        EnrageLocalPlayer(use);
    } else {
        // Keeps the lower value, so results never raise real_hp here: with 420 stored, a result of
        // 450 leaves 420.
        target.status.real_hp = std::min(target.status.real_hp, result.HP_target);
    }
}

// Pulls the player back to 4.5 from the caster along the line between them. On level ground a
// player 9 away lands halfway. A wall on that line shortens the pull, and if no walkable ground
// lies within 1 of the goal, the player stays put. The early return also means the direction is
// never that of a zero vector.
void DragWithinLeash(const ObjectData& caster, Node& player) {
    if (CommonUtil::Distance2D(caster.Position(), player.Position()) <= kLeashLength) return;

    const NavMesh& ground = Navigation::Mesh();
    Vec3 goal = caster.Position() + Normalized(player.Position() - caster.Position()) * kLeashLength;
    if (const auto wall = ground.Raycast(caster.Position(), goal)) goal = wall->position;
    if (const auto spot = ground.Sample(goal, 1)) player.SetPosition(*spot);
}

void TellBuffResisted(const XML_Buff& buff) {
    // Only buffs that come from a skill are announced, since the text is built from that skill's
    // name.
    if (buff.svr_msg == 1 || buff.buff_by_type != E_BUFF_TYPE::bbt_skill) return;
    const auto skill = GetTable<XML_Skill_Table>()->Find(buff.buff_by_index);
    const std::string text = skill ? CommonUtil::GetSystemStr(kBuffResistedText, skill->name_string) : "";
    if (!text.empty()) ChatAnnouncements::NoticeLine(text, true);
}

// Returns whether the buff took.
bool NoteBuff(const SkillExecution& use, const SkillEffectInfo& result) {
    const Shared<ObjectData> caster = Find(use.casterOID);
    const Shared<ObjectData> target = Find(result.target);
    if (caster && target && std::ranges::count(kTetherBuffs, result.buff_index) > 0)
        TargetLineRender::AddTatget(caster, target);

    const auto buff = GetTable<XML_Buff_Table>()->Find(result.buff_index);
    // A buff missing from the table counts as not taken, so Apply leaves it out of the results.
    if (!buff) return false;
    if (caster && target && buff->special_effect == kObstacle && target->IsLocalPlayer() && target->gameObject) {
        DragWithinLeash(*caster, *target->gameObject);
    }
    // A buff_flag of 0 means the buff did not take, and only the player who cast it is told.
    if (result.buff_flag == 0 && caster && caster->IsLocalPlayer()) TellBuffResisted(*buff);
    return result.buff_flag != 0;
}

void ApplyAtOnce(const SkillExecution& use, SKILL_EFFECT effect, const SkillEffectInfo& result, ObjectData& target) {
    const Ref<CharAnimator> controller = target.animator;
    // Dead targets are neither stunned nor knocked back, but SE_CANCEL_CASTING still stops their
    // skill, as it asks only for an animator.
    const bool canReact = controller && !target.isDead();
    if (effect == SE_DAMAGE || effect == SE_DAMAGE_LINK) NoteDamage(use, result, target);
    if (effect == SE_STUN && canReact) controller->Stun(static_cast<float>(result.time));
    if (effect == SE_KNOCK_BACK && canReact) controller->KnockBack(Find(use.casterOID), result.time);
    if (effect == SE_CANCEL_CASTING && controller) controller->StopSkill();
    if (effect == SE_CANCEL_BUFF) {
        target.ClearBuff();
        ObjectManager::ShowEffectTarget(target, kCancelBuffEffect);
        target.ShowNumber(1, DAMAGETEXTTYPE::CANCELBUFF);
    }
}

void HandOver(const SkillExecution& use, SKILL_EFFECT effect, SkillResults results) {
    const bool isDamage = effect == SE_DAMAGE || effect == SE_DAMAGE_LINK;
    // The other effects were fully dealt with in ApplyAtOnce, so passing them on would have no
    // purpose.
    if (!isDamage && effect != SE_KNOCK_DOWN && effect != SE_AIRBORNE && effect != SE_BUFF) return;

    const Shared<ObjectData> caster = Find(use.casterOID);
    if (caster && caster->animator) {
        caster->animator->skillEffect.AddSkillEffect(use.skillIndex, use.level, use.casterOID, use.targetOID, effect,
                                                     std::move(results), false);
        return;
    }
    // A caster out of view has no hit times to wait for.
    const auto skill = GetTable<XML_Skill_Table>()->Find(use.skillIndex);
    // Without a caster's animator only damage is applied, straight away; knock-downs, airborne
    // results and buffs end here.
    if (isDamage && skill) {
        SkillEventInfo::ApplyDamage(use.skillIndex, use.casterOID, effect, results, 0, 1, skill,
                                    Network_Send::instance->singleMode());
    }
}

void TurnTowards(ObjectData& caster, const Shared<ObjectData>& target) {
    if (!caster.canrot || !target || !target->gameObject) return;
    const Vec3 direction = Flat(target->Position() - caster.Position());
    // A caster that targets itself gives a zero vector, which has no facing, so it keeps its
    // rotation.
    if (direction == kZero) return;
    caster.gameObject->SetRotation(Facing(direction));
    // The stored angle is set along with the node's rotation, so that the two agree apart from the
    // dropped fraction.
    caster.orgPos.setAngle(Truncate(ToEuler(Facing(direction)).y), &caster);
}

}  // namespace

void SkillExecution::Apply() const {
    for (const Group& group : groups) {
        SkillResults results;
        for (const SkillEffectInfo& result : group.results) {
            if (const Shared<ObjectData> target = Find(result.target))
                ApplyAtOnce(*this, group.effect, result, *target);
            // NoteBuff runs only for buff groups. If one of three buffs has a flag of 0, two are
            // handed over. A result whose target was not found is still added when its effect is
            // not a buff.
            if (group.effect != SE_BUFF || NoteBuff(*this, result)) results.Add(result.target, result);
        }
        HandOver(*this, group.effect, std::move(results));
    }
}

void SkillExecution::StartCaster() const {
    // The local player's skills have been started by the player's input.
    const Shared<ObjectData> caster = Find(casterOID);
    if (!caster || !caster->animator || !LocalPlayer() || caster->IsLocalPlayer()) return;

    const Shared<ObjectData> target = Find(targetOID);
    // OnSkill receives only the skill's number, so the target and the facing are set before it.
    caster->animator->SetTargetData(target);
    if (skillIndex == kNuclearSkill && target && target->IsLocalPlayer()) ObjectManager::instance->RunNuclear();
    TurnTowards(*caster, target);
    caster->animator->OnSkill(skillIndex);
}

}  // namespace halcyra
