// What a hit looks and sounds like on the character that takes it.
#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/util/nodes.h"
#include "presentation/effects/char_events.h"
#include "presentation/options/option_manager.h"
#include "presentation/sound/sound_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// Their effects stay on the ground where they struck; the second one shows on its first hit only.
constexpr int kGroundSkill = 5003;
constexpr int kFirstHitSkill = 1067;

// Names in the folder of the hit effects; any of them may be empty.
struct HitLook {
    // `main` and `monster` are made at the hit socket, `top` at the top socket.
    std::string main;
    std::string top;
    std::string monster;
};

// Kind 4 takes the last entry however many there are, kinds 1 and 2 take their own, and the rest,
// such as 0 or 3, fall back to the first. The row needs at least one entry. The result refers into
// the row.
const std::string& WoundEffect(const XML_Npc& row, int kind) {
    constexpr int kLastKind = 4;
    if (kind == kLastKind) return row.attacked_effect.back();
    return kind == 1 || kind == 2 ? At(row.attacked_effect, kind) : row.attacked_effect.front();
}

void PlaySound(int sound, Vec3 position) {
    if (SoundManager::instance) SoundManager::instance->RunSound(sound, position);
}

// The offset and the half turn are measured from `place`, so the effect is parented there first
// and then let go where it is. The scale is set after that, so that the scale of `place` doesn't
// stay on the effect.
void LeaveInWorld(Node& effect, Ref<Node> place, Vec3 offset) {
    effect.SetParent(place);
    effect.SetLocalRotation(FromYaw(180));
    effect.SetLocalPosition(offset);
    effect.SetParentInPlace(nullptr);
    effect.SetLocalScale(kOne);
}

// The caller must have checked `charEvent()` and `hit.skill`, as HitAni does; both are used here
// without a look.
void ShowHitEffects(CharAnimator& victim, const ObjectData::DamageInfo& hit, const HitLook& look) {
    const Shared<ObjectData> attacker = ObjectManager::instance->GetObject(hit.attacker);
    const bool hasAttacker = attacker && attacker->gameObject;
    const float angle = hasAttacker ? attacker->gameObject->Yaw() : 0;
    const auto make = [&](const std::string& name, bool isRandomRotation, Ref<Node> root) -> Ref<Node> {
        if (name.empty()) return {};
        const std::string path = "Assets/Design/Fx/Prefabs/Hit_Eff/" + name + ".prefab";
        return victim.charEvent()->CreateEffectObj(path, isRandomRotation, root, angle, true);
    };

    // Without an attacker in the world the skill counts as 0, so neither special case applies and
    // the angle stays 0.
    const int skill = hasAttacker ? hit.skill->index : 0;
    if (skill == kFirstHitSkill) {
        // Later hits of this skill skip the main effect alone; the top and monster effects below
        // still show.
        const Ref<Node> effect = hit.count == 1 ? make(look.main, true, victim.HitTr()) : nullptr;
        if (effect) LeaveInWorld(*effect, victim.HitTr(), kForward);
    } else if (const Ref<Node> effect = make(look.main, hasAttacker, victim.HitTr())) {
        // An effect tagged "Map" is left on the ground too, but only when the attacker is known.
        const bool liesOnGround = skill == kGroundSkill || (hasAttacker && effect->Tag() == "Map");
        if (liesOnGround) LeaveInWorld(*effect, victim.GetNode(), kZero);
    }
    make(look.top, hasAttacker, victim.TopSocketTr());
    make(look.monster, false, victim.HitTr());
}

}  // namespace

// The pose comes first and needs no skill; sounds, effects and the flash all do, because of the
// return in between.
void CharAnimator::HitAni(const ObjectData::DamageInfo& hit, bool isElement) {
    if (!GetNode().Active()) return;
    // A character that is airborne or knocked down keeps that pose, as "Hit" would cut into the
    // fall.
    if (animator && !abNormal_) {
        if (isIdleState && !animator->InTransition()) {
            animator->Play("Hit");
        } else {
            // Outside a settled idle no hit pose is played; the hit takes back the casting flag
            // instead.
            isCastingSkill = false;
        }
    }
    if (!hit.skill) return;

    HitLook look{.main = hit.skill->hiteffectPath1, .top = hit.skill->hiteffectPath2};
    if (isElement) {
        // An elemental hit replaces the main effect and its sound, and keeps the top effect; the
        // row's sounds and wound effect are left out.
        look.main = hit.skill->elementhiteffectPath;
        PlaySound(hit.skill->elementhiteffectSound, GetNode().Position());
    } else if (const auto row = objData ? GetTable<XML_Npc_Table>()->Find(objData->charID) : nullptr) {
        PlaySound(row->Hit_sound, GetNode().Position());
        PlaySound(row->Hit_voice, GetNode().Position());
        look.monster = WoundEffect(*row, hit.skill->attacked_effect);
    }

    if (charEvent_) {
        // The socket may be switched off, and an effect made under it would then not be seen.
        if (const Ref<Node> socket = HitTr()) socket->SetActive(true);
        if (OptionManager::instance->GetGraphicOption(OptionManager::HITEFFECTOPTION) == 1) {
            ShowHitEffects(*this, hit, look);
        }
    }
    // A blow that does no damage still shows its effects but doesn't flash.
    if (hit.damage > 0) StartRimEffect();
}

}  // namespace halcyra
