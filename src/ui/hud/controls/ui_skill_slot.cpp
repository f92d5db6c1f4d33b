/*
 * Draws a skill button with its cool-down and passes presses on to the controller, the guardian's
 * AI or the server. SetSkillIndex() stores the index and caches the player's skill record, from
 * which Update() takes the seconds for ShowCoolDown(); guardian buttons use the player's shared
 * guardian cool-downs instead. OnClickBtn() casts the player's own skill, while OnClickGuardian()
 * picks between a change of form, an order to the summoned guardian and the cancelling of a
 * running effect. The remaining seconds are only read here, not counted down.
 */
#include "ui/hud/controls/ui_skill_slot.h"

#include "app/halcyra_manager.h"
#include "characters/ai/guardian_ai.h"
#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "modes/tutorial/tutorial_manager.h"
#include "net/network_send.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/hud/hud_helpers.h"
#include "ui/screens/guardians/ui_guardian_slot.h"
#include "ui/shell/ui_game_menu.h"
#include "world/my_character.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

constexpr int kSafeZoneText = 20043;
constexpr int kSilencedText = 20067;
constexpr int kNeedsPlayerText = 20069;
constexpr int kTransformedText = 20070;
constexpr int kNoManaText = 20080;

constexpr int kTargetsPlayers = 2;
constexpr int kSiegeForms = BSF_TRANSFORM_CHARIOT | BSF_TRANSFORM_CARAPULT;

constexpr std::array kEmptySprites{"empty_slot_exil", "empty_slot_lancer", "empty_slot_edge", "empty_slot_gunner",
                                   "empty_slot_mystic"};

void Refuse(int text) {
    ChatManager::instance->SendSystemMsg(text);
}

// A negative reduction counts as none, and without a status the time stays whole. A reduction of a
// tenth of kFullRate turns 10 seconds into 9.
float ReducedCoolTime(float seconds) {
    const CharacterStatus* status = MyCharacter::Status();
    const int reduction = std::max(status ? status->skill_cooltime_dec() : 0, 0);
    return seconds * (1 - static_cast<float>(reduction) / kFullRate);
}

}  // namespace

HALCYRA_COMPONENT(UISkillSlot);

void UISkillSlot::Describe(Type<UISkillSlot>& type) {
    type.Base<UICoolTimeSlot>();
    type.Field("isGuardianSkillSlot", &UISkillSlot::isGuardianSkillSlot);
    type.Field("GuardianSkillSlotType", &UISkillSlot::GuardianSkillSlotType);
    type.Field("isUiskillSlot", &UISkillSlot::isUiskillSlot);
    type.Field("CoolTimeEffect", &UISkillSlot::CoolTimeEffect).Optional();
    type.Field("twScale", &UISkillSlot::twScale).Optional();
    type.Field("twAlpha", &UISkillSlot::twAlpha).Optional();
    type.Method("OnClickGuardian", &UISkillSlot::OnClickGuardian);
}

void UISkillSlot::Update() {
    if (isUiskillSlot || !LocalObject()) return;
    if (isGuardianSkillSlot) {
        const GameDataInfo& rules = HalcyraManager::instance->gameData;
        ShowCoolDown(GuardianSecondsLeft(),
                     IsSecondGuardianButton() ? rules.maxGuardianGlobalCoolTime2 : rules.maxGuardianGlobalCoolTime);
    } else if (const auto info = skillInfo()) {
        ShowCoolDown(info->time, ReducedCoolTime(info->coolTime));
    } else {
        ShowIdle();
    }
}

// The index is kept even when the table has no row for it and the slot is drawn empty. The lock is
// shown only on slots that are not guardian buttons.
void UISkillSlot::SetSkillIndex(int index) {
    skillIndex_ = index;
    skillInfo_ = LocalPlayer() ? LocalPlayer()->ActiveSkillList.Get(index) : nullptr;
    const Row<XML_Skill> skill = index != 0 ? GetTable<XML_Skill_Table>()->Find(index) : nullptr;
    if (lockSpr) lockSpr->SetActive(!skill && !isGuardianSkillSlot);
    if (!skill) return ShowEmpty();
    guardianskillTargetType = skill->guardian_skill;
    ShowIcon(skill->icon_name);
}

// While the record is missing, each call searches again, so a skill that the player gains after
// the slot was set is picked up without a new SetSkillIndex() from outside. That repeat also
// redraws the icon.
Shared<PlayerData::ActiveSkillInfo> UISkillSlot::skillInfo() {
    if (!skillInfo_ && skillIndex_ != 0) SetSkillIndex(skillIndex_);
    return skillInfo_;
}

void UISkillSlot::OnClickBtn() {
    const Ref<CharAnimator> controller = LocalController();
    const auto info = skillInfo();
    if (!controller || !info || IsSiegeGettingReady() || (info->time > 0 && info->coolTime > 0)) return;

    const ObjectData& player = *LocalObject();
    // The order of the checks decides which message appears: a silenced player who also lacks mana
    // reads only about the mana.
    if (player.status.cur_mp < info->mp_spend) return Refuse(kNoManaText);
    if (controller->isSafeZone) return Refuse(kSafeZoneText);
    if (player.HasBuffState(BSF_TRANSFORMDEBUFF | BSF_PULL)) return;
    if (player.HasBuffState(BSF_TRANSFORM)) return Refuse(kTransformedText);
    if (player.HasBuffState(BSF_SILENCE)) return Refuse(kSilencedText);
    // The cached record can outlive the skill's entry in the player's list, so the list itself is
    // asked before the cast.
    if (player.HasBuffState(kSiegeForms) || !LocalPlayer()->ActiveSkillList.Contains(skillIndex_)) return;

    TakeManualControl(*controller);
    controller->OnSkill(skillIndex_);
}

void UISkillSlot::OnClickGuardian() {
    const Ref<CharAnimator> controller = LocalController();
    if (!controller || !skillInfo() || IsSiegeGettingReady()) return;
    if (!HoldsOwnGuardian()) {
        return ChatManager::instance->RecvChat(CT_SYSTEM, "System", "유효하지 않은 스킬입니다.", false, false);
    }
    const ObjectData& player = *LocalObject();
    if (player.HasBuffState(BSF_TRANSFORMDEBUFF | BSF_SILENCE | BSF_PULL | kSiegeForms)) return;
    // A transformed player gets past the cool-down, so the press can still reach the form change
    // or the cancel request below.
    if (!player.HasBuffState(BSF_TRANSFORM) && GuardianSecondsLeft() > 0) return;
    if (isTransformBtn) return controller->StartChangeGuardian();
    // The tutorial blocks guardian orders and cancelling, but not the form change, which has
    // returned by now.
    if (TutorialManager::instance) return;

    if (LocalPlayer()->guardianObject) {
        CommandGuardian();
    } else if (player.runningSpecial_effect != 0) {
        TakeManualControl(*controller);
        Network_Send::instance->C2g_Etcp_Cancel_Buff(player.runningSpecial_effect);
    }
}

void UISkillSlot::EquipTween() {
    PlayTweens(2, 1);
}

void UISkillSlot::ReleaseTween() {
    PlayTweens(1, 2);
}

// Equipping shrinks the icon from double size to normal and releasing does the reverse, while both
// fade in from half opacity. A slot that lacks either tween plays nothing.
void UISkillSlot::PlayTweens(float fromScale, float toScale) {
    if (!twScale || !twAlpha) return;
    twScale->from = Vec3(fromScale);
    twScale->to = Vec3(toScale);
    twScale->Restart();
    twAlpha->from = 0.5f;
    twAlpha->to = 1;
    twAlpha->Restart();
}

void UISkillSlot::ShowEmpty() {
    ShowIcon(" ");
    const int pcClass = MyCharacter::Class();
    // A class outside the table keeps the blank icon set above.
    if (InRange(kEmptySprites, pcClass)) iconSpr->SetSprite(kEmptySprites[pcClass]);
}

void UISkillSlot::ShowCoolDown(float secondsLeft, float wholeSeconds) {
    // The exchange stores the new state and yields the old one, so the ready effect and sound play
    // once, in the first frame after a cool-down, and not in each idle frame. With 2.5 of 10
    // seconds left the fill is 0.75.
    const bool wasCooling = std::exchange(isCooling_, secondsLeft > 0 && wholeSeconds > 0);
    if (isCooling_) {
        SetFillAmount(1 - secondsLeft / wholeSeconds);
        SetText(std::to_string(Truncate(secondsLeft)));
        return;
    }
    if (wasCooling) {
        if (CoolTimeEffect) RestartTweens(CoolTimeEffect);
        PlayUISound("UI_Button_Ready_01");
    }
    ShowIdle();
}

void UISkillSlot::ShowIdle() {
    const Ref<CharAnimator> controller = LocalController();
    SetFillAmount(0);
    // "R" marks the skill that the controller holds in reserve.
    SetText(controller && skillIndex_ != 0 && controller->reserveSkill == skillIndex_ ? "R" : "");
}

float UISkillSlot::GuardianSecondsLeft() const {
    const PlayerData& player = *LocalPlayer();
    return IsSecondGuardianButton() ? player.currGuardianGlobalCoolTime2 : player.currGuardianGlobalCoolTime;
}

// The skill must belong to a filled guardian slot in this button's own share of the row. With
// three to a button, SlotNum 2 belongs to the first and SlotNum 3 to the second. If several slots
// match, the last one decides.
bool UISkillSlot::HoldsOwnGuardian() const {
    Ref<UIGuardianSlot> holder;
    for (const Ref<UIGuardianSlot>& slot : UIGamePad::instance->uiguardianSlot) {
        if (slot->skillindex == skillIndex_ && slot->guardianIndex() != 0) holder = slot;
    }
    return holder && std::cmp_greater_equal(holder->SlotNum, kGuardiansPerButton) == IsSecondGuardianButton();
}

void UISkillSlot::CommandGuardian() const {
    CharAnimator& controller = *LocalController();
    if (controller.isSafeZone) return Refuse(kSafeZoneText);
    // Only a skill aimed at players needs a target: monsters and objects with an nPID of 0 are
    // turned down, and PlayerKillRefusal() can still object to a real player.
    if (guardianskillTargetType == kTargetsPlayers) {
        const Shared<ObjectData> target = controller.targetData();
        if (!target || target->isMonster || target->nPID == 0) return Refuse(kNeedsPlayerText);
        if (const std::optional<int> refusal = PlayerKillRefusal(*target)) return Refuse(*refusal);
    }
    TakeManualControl(controller);
    if (const Ref<GuardianAI> guardian = LocalPlayer()->guardianAi()) guardian->OnSkill();
}

}  // namespace halcyra
