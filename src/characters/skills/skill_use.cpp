/*
 * Runs a skill as a routine spread over frames. For the local player it picks a target, runs into
 * reach, checks the target again after the run and announces the use to the server; for other
 * characters it goes straight to the motion, with the target that the controller already holds.
 * The motion plays on the caster's animator or its guardian's and is watched frame by frame until
 * it ends or the next combo step cuts it. The steps share the controller's target, targetPos and
 * busy list, so their order matters.
 */
#include "characters/skills/skill_use.h"

#include "app/halcyra_manager.h"
#include "characters/ai/guardian_ai.h"
#include "characters/pk_rules.h"
#include "characters/skills/skill_rows.h"
#include "characters/walking.h"
#include "data/util/message_names.h"
#include "modes/tutorial/tutorial_manager.h"
#include "net/network_send.h"
#include "net/world/network_object_pc.h"
#include "presentation/effects/char_events.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/screens/guardians/ui_guardian_slot.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

// Values of the columns `target_type` and `guardian_skill`.
constexpr int kAttackOnTarget = 2;
constexpr int kAgainstPlayersOnly = 2;

// Shares of a combo step's motion: a press before the first is lost, and at the second the next step may begin.
constexpr float kComboOpens = 0.25f;
constexpr float kComboCut = 0.9f;

// Judges by the first area of each effect list at index 0; a list without an area counts as aimed
// at the caster. A debuff around the target makes the answer true even when the buff beside it is
// for the caster alone.
bool NeedsTarget(const XML_Skill& skill) {
    using enum E_SKILL_EFFECT_TARGET_TYPE;
    const auto effects = EffectsAt(skill, 0);
    if (!effects) return false;
    for (const auto* list : {&effects->se_buff, &effects->se_debuff, &effects->se_damage, &effects->se_summon_object}) {
        const auto area = FirstArea(*list);
        const auto kind = area ? area->skill_effect_target_type : sett_self;
        if (kind == sett_target || kind == sett_target_circle || kind == sett_self_rectangle_to_target ||
            kind == sett_target_coordinate_circle) {
            return true;
        }
    }
    return false;
}

// Always false, for the step that has been refused.
bool Refuse(int text) {
    ChatManager::instance->SendSystemMsg(text);
    return false;
}

// 0 when no ban stands between the two.
int BanRefusal(const ObjectData& caster, const ObjectData& target) {
    if (IsBannedAttacker(caster)) return Refusal::kOwnBan;
    return IsBannedTarget(caster, target) ? Refusal::kTargetBan : 0;
}

// Each row of three guardian slots shares one cool-down.
void StartGuardianCoolDown(PlayerData& player, int skillID) {
    constexpr size_t kSlotsInRow = 3;
    if (!UIGamePad::instance || !HalcyraManager::instance) return;
    const auto& slots = UIGamePad::instance->uiguardianSlot;
    const GameDataInfo& constants = HalcyraManager::instance->gameData;
    for (size_t i = 0; i < slots.size(); ++i) {
        // The first slot that holds the skill decides: slots 0 to 2 start the first cool-down,
        // later ones the second, and a skill in no slot starts neither.
        if (slots[i]->skillindex != skillID) continue;
        if (i < kSlotsInRow) {
            player.currGuardianGlobalCoolTime = constants.maxGuardianGlobalCoolTime;
        } else {
            player.currGuardianGlobalCoolTime2 = constants.maxGuardianGlobalCoolTime2;
        }
        return;
    }
}

bool IsLeadIn(std::string_view state, std::string_view motion) {
    if (!state.starts_with(motion)) return false;
    // What follows the motion's name must match whole: for the motion "slash", "slash_pre" is a
    // lead-in, but "slash2_pre" leaves "2_pre" and is not.
    state.remove_prefix(motion.size());
    return state == "_pre" || state == "_cast" || state == "_running";
}

}  // namespace

// Keeps references, so the controller, its objData and the skill's row must outlive the use, and
// objData must be set already.
CharAnimator::SkillUse::SkillUse(CharAnimator& owner, const XML_Skill& skill)
    : owner_(owner), caster_(*owner.objData), skill_(skill), isSelf_(owner.IsLocalPlayer()) {}

Routine CharAnimator::SkillUse::Run() {
    owner_.EnterBusyList(kRunSkill);
    const bool isSpoken = skill_.guardian_skill == 0 && skill_._default != XML_Skill::kNormalAttack;
    if (isSpoken && caster_.HasBuffState(BSF_SILENCE)) co_return owner_.StopSkill();
    if (isSelf_ && !ChooseTarget()) co_return owner_.StopSkill();

    if (isSelf_ && owner_.networkObjectPC) {
        if (const Shared<ObjectData> target = Target(); target && skill_.target_type == kAttackOnTarget) {
            if (!MayApproach()) co_return owner_.StopSkill();
            // Both lengths are in tenths: an attack_distance of 15 and a volume of 5 give a reach
            // of 2 units. A target without a volume counts as 1 tenth.
            const float reach = FromTenths(skill_.attack_distance + AttackVolume(*target).value_or(1));
            Progress progress{};
            while ((progress = Approach(reach)) == Progress::Going) co_await NextFrame();
            if (progress == Progress::Failed) co_return BreakOff();
        }
        if (!ConfirmTarget()) co_return owner_.StopSkill();
        Announce();
    }

    const Ref<Animator> performer = ChoosePerformer();
    if (!performer) co_return BreakOff();
    StartMotion(*performer);
    Progress progress = Progress::Going;
    while (progress == Progress::Going) {
        owner_.isRunning_ = false;
        co_await NextFrame();
        // The performer is tested again because it may go away during the wait; the skill then
        // ends as if its motion had played out.
        progress = performer ? FollowMotion(*performer) : Progress::Done;
    }
    progress == Progress::Done ? Finish() : BreakOff();
}

Shared<ObjectData> CharAnimator::SkillUse::Target() const {
    const Shared<ObjectData> target = owner_.targetData();
    return target && target->gameObject ? target : nullptr;
}

// --- The local player ---

bool CharAnimator::SkillUse::ChooseTarget() {
    constexpr float kForwardSight = 30;
    owner_.isUsePad = false;
    owner_.isRunning_ = false;
    const Shared<ObjectData> present = owner_.targetData();
    if (present && present->isMonster && skill_.guardian_skill == kAgainstPlayersOnly) return false;
    if (!NeedsTarget(skill_)) return true;

    const std::optional<Vec3> heading = owner_.IsPadHeld() ? owner_.PadDirectionInWorld() : std::nullopt;
    const Shared<ObjectData> ahead =
        heading ? ObjectManager::instance->GetForwardNearObject(*heading, caster_.nOID, kForwardSight) : nullptr;
    // A held stick overrides the present target: what lies ahead replaces it, and when nothing
    // does, the target is cleared before CheckTarget is asked.
    if (heading) owner_.SetTargetData(ahead);
    if (!ahead) owner_.CheckTarget();
    if (owner_.targetData()) return true;
    ChatManager::instance->RecvChat(CT_SYSTEM, "System", "대상이 없습니다.", false, false);
    return false;
}

// Needs a target with a body, which Run has tested. It stores targetPos first, because Approach
// measures its first distance from there.
bool CharAnimator::SkillUse::MayApproach() {
    const Shared<ObjectData> target = Target();
    owner_.targetPos = target->Position();
    if (const int ban = IsRealPlayer(*target) ? BanRefusal(caster_, *target) : 0) {
        owner_.clearTarget();
        return Refuse(ban);
    }
    return !StandsInSafeZone(*target) || Refuse(Refusal::kTargetSafeZone);
}

// One frame of the run into reach.
CharAnimator::SkillUse::Progress CharAnimator::SkillUse::Approach(float reach) {
    if (reach <= 0 || Distance(caster_.Position(), owner_.targetPos) <= reach) return Progress::Done;
    if (owner_.reserveSkill != 0 || caster_.isDead()) return Progress::Failed;
    // A stick that was already held when the skill was pressed does not call it off.
    if (owner_.IsPadHeld() && wasPadAtRest_) return Progress::Failed;
    // Once the stick has been let go this stays true: held, released and held again calls the run
    // off at the second press.
    wasPadAtRest_ |= !owner_.IsPadHeld();

    // A target that vanishes on the way does not fail the skill: ConfirmTarget then finds none and
    // lets it go on without one.
    if (!Target()) {
        owner_.SetTargetData(nullptr);
        return Progress::Done;
    }
    owner_.setTargetPos();
    owner_.isMove_ = true;
    owner_.ShowRunning();
    if (!owner_.SteerToTargetPos()) return Progress::Failed;
    owner_.RunAhead();
    return Progress::Going;
}

// Repeats the safe zone and ban checks of MayApproach, since things may have changed during the
// run, and also serves skills that made no run. Having no target is no refusal: the PK state goes
// off and the skill is used without one.
bool CharAnimator::SkillUse::ConfirmTarget() {
    const Shared<ObjectData> target = Target();
    if (!target) {
        owner_.playerData->SendPkState(false);
        return true;
    }
    if (target->IsDeadOnServer() || target->isDead()) {
        owner_.DropTarget();
        return false;
    }
    if (StandsInSafeZone(*target)) {
        owner_.DropTarget();
        return Refuse(Refusal::kTargetSafeZone);
    }
    if (IsRealPlayer(*target)) {
        if (!MayAttackPlayer(*target)) {
            owner_.DropTarget();
            return false;
        }
        // Sent only after the checks above have passed, so a refused attack does not switch the PK
        // state on.
        owner_.playerData->SendPkState(true);
    }

    owner_.targetPos = target->Position();
    if (skill_.target_type > 0) owner_.Face(owner_.targetPos - caster_.Position());
    return true;
}

// The first check that fails decides the message. A cloaked caster is refused without one.
bool CharAnimator::SkillUse::MayAttackPlayer(const ObjectData& target) {
    if (IsBelowPkLevel(caster_)) return Refuse(Refusal::kOwnLevel);
    if (IsBelowPkLevel(target)) return Refuse(Refusal::kTargetLevel);
    if (const int ban = BanRefusal(caster_, target)) return Refuse(ban);
    if (caster_.HasBuffState(BSF_CLOAKING)) return false;
    if (SparesPartyMember(caster_, target)) return Refuse(Refusal::kAlly);
    if (!SparesGuildMate(caster_, target)) return true;
    owner_.SetCounterTargetData(nullptr);
    return Refuse(Refusal::kAlly);
}

void CharAnimator::SkillUse::Announce() {
    const Shared<ObjectData> target = Target();
    const int targetOID = target ? target->nOID : 0;
    Network_Send::instance->C2G_Target_Packet(target ? 1 : 0, targetOID);

    PlayerData& player = *owner_.playerData;
    if (const auto learned = player.ActiveSkillList.Get(skill_.index)) {
        // A rate of a quarter of kFullRate starts a coolTime of 8 at 6.
        const float decrease = static_cast<float>(caster_.status.skill_cooltime_dec()) / kFullRate;
        learned->time = learned->coolTime - learned->coolTime * decrease;
    }
    // Emptied before the gain is added, so a rage skill leaves its own get_rage as the new start.
    if (skill_._default == XML_Skill::kRage) player.rageCurrent = 0;
    player.rageCurrent += skill_.get_rage;

    owner_.skillTarget_[skill_.index] = targetOID;
    owner_.networkObjectPC->OnSkill(skill_.index);
}

// --- The motion ---

// The caster's body, or its guardian's.
Ref<Animator> CharAnimator::SkillUse::ChoosePerformer() {
    const Shared<PlayerData> player = caster_.playerData();
    if (skill_.guardian_skill == 0 || !player || !player->guardianObject) return owner_.animator;

    if (isSelf_) StartGuardianCoolDown(*player, skill_.index);
    if (TutorialManager::instance) CommonUtil::SendMSG(Messages::OnRecvGuardianRunSkill);
    // Gives back the pad that ChooseTarget took; for the caster's own skills Finish does it when
    // the motion ends.
    owner_.isUsePad = true;
    const Ref<GuardianAI> guardian = player->guardianAi();
    return guardian ? guardian->anim() : owner_.animator;
}

void CharAnimator::SkillUse::StartMotion(Animator& performer) {
    const Ref<CharEvents> events = owner_.charEvent_;
    if (isSelf_) {
        if (events) events->currentSkill = &skill_;
        owner_.isIdleState = false;
    }
    owner_.setTargetPos();
    const bool showsRange = skill_.Skill_ShowRange == 1 && (isSelf_ || caster_.nPID == 0);
    if (showsRange && events && Target()) events->ShowAttackRange(skill_.index, Target()->gameObject);

    caster_.targetList.clear();
    owner_.runningSkillNum = skill_.index;
    std::string state = skill_.motionname + "_pre";
    // A motion with a "_pre" state starts there, and nothing is paid here; without one the motion
    // itself starts at once and the cost is taken now.
    if (!performer.HasState(state)) {
        state = skill_.motionname;
        PayInSingleMode();
    }
    if (!performer.HasState(state)) return;
    performer.PlayFrom(state);
    if (owner_.weaponAnimator) owner_.weaponAnimator->PlayFrom(state);
}

// Online the server takes the cost.
void CharAnimator::SkillUse::PayInSingleMode() {
    if (!isSelf_ || !Network_Send::instance->singleMode() || skill_.guardian_skill != 0) return;
    if (const auto learned = owner_.playerData->ActiveSkillList.Get(skill_.index)) {
        // With 30 left and a cost of 50 this gives 0, not -20.
        caster_.status.cur_mp = std::max(caster_.status.cur_mp - learned->mp_spend, 0);
    }
}

// Fails when the next step of the combo cuts it short.
CharAnimator::SkillUse::Progress CharAnimator::SkillUse::FollowMotion(const Animator& performer) {
    if (IsLeadIn(performer.CurrentState().name, skill_.motionname)) return Progress::Going;

    std::optional<float> played;
    // During a blend the motion may be the current state or the next one. When both carry its name
    // the next one's time counts, as the later assignment wins.
    for (const StatePlayback& state : {performer.CurrentState(), performer.NextState()}) {
        if (!state.name.empty() && state.name == skill_.motionname) played = state.normalizedTime;
    }
    if (!played) return Progress::Done;
    if (!isSelf_) return Progress::Going;

    // A press at 0.1 is wiped here; one at 0.5 stays set, and at 0.9 the step returns Failed,
    // which sends Run to BreakOff instead of Finish, where comboCount_ would be reset.
    if (skill_._default != XML_Skill::kNormalAttack || *played < kComboOpens) owner_.isCombo_ = false;
    owner_.SetParameter(owner_.animatorHash_.isCombo, owner_.isCombo_);
    return owner_.isCombo_ && *played >= kComboCut ? Progress::Failed : Progress::Going;
}

void CharAnimator::SkillUse::Finish() {
    if (isSelf_) {
        owner_.SetParameter(owner_.animatorHash_.isCombo, false);
        owner_.comboCount_ = 0;
        owner_.isUsePad = true;
    }
    Leave();
}

// Also ends the normal attack that started the skill, which keeps its place in the combo.
void CharAnimator::SkillUse::BreakOff() {
    Leave();
    owner_.StopSkill();
}

// Also runs when the approach fails, before StartMotion, so each line here must do no harm when
// there is nothing yet to undo.
void CharAnimator::SkillUse::Leave() {
    if (owner_.charEvent_) owner_.charEvent_->currentSkill = nullptr;
    owner_.LeaveBusyList(kRunSkill);
    owner_.runningSkillNum = 0;
}

}  // namespace halcyra
