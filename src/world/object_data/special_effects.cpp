/*
 * Turns the special effect of a buff into state flags, changes of look, sounds and HUD changes,
 * and takes them back when the buff ends. BeginSpecialEffect and EndSpecialEffect switch on the
 * same value, so an effect handled in one needs its counterpart in the other. SetBuffState stores
 * the whole set of flags; for the local player it also saves or restores the PK mode around
 * confusion and then fits the joystick and auto play to the new state. The HUD parts and the
 * animator may be absent, and are tested before use.
 */
#include "characters/char_animator.h"
#include "engine/scene/node.h"
#include "net/network_send.h"
#include "presentation/sound/sound_manager.h"
#include "ui/hud/controls/ui_debuff_warnning.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/hud/controls/ui_game_stick.h"
#include "ui/hud/ui_game.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// The state is the vehicle's own flag, which is set and removed together with the shared
// BSF_TRANSFORM.
struct Vehicle {
    int state;
    int boardingSound;
    int leavingSound;
};

constexpr Vehicle kChariot{BSF_TRANSFORM_CHARIOT, 4027, 4028};
constexpr Vehicle kCatapult{BSF_TRANSFORM_CARAPULT, 4039, 4040};

// Only players change their look; this is empty for everything else.
Ref<CharAnimator> PlayerController(const ObjectData& object) {
    return object.playerData() ? object.animator : nullptr;
}

// Called when an effect begins and also when it ends, with the same buff index both times; other
// characters' buffs leave the local HUD alone.
void RefreshPadCover(const ObjectData& object, const ObjectBuff& buff) {
    if (object.IsLocalPlayer() && UIDebuffWarnning::instance)
        UIDebuffWarnning::instance->SetCurrBuffIndex(buff.buff_index);
}

// Board and Leave change the flags and runningSpecial_effect before they call this. Keep that
// order: neither StartChangeGuardian nor setAttackBtnSpr is told the new form.
void ChangeVehicle(const ObjectData& object, int sound) {
    if (object.animator && SoundManager::instance) SoundManager::instance->RunSound(sound, object.Position());
    if (const auto controller = PlayerController(object)) controller->StartChangeGuardian();
    if (object.IsLocalPlayer() && UIGamePad::instance) UIGamePad::instance->setAttackBtnSpr();
}

void Board(ObjectData& object, const ObjectBuff& buff, const Vehicle& vehicle) {
    // The request cancels the sender's own buffs, whoever it is that boards.
    if (object.IsLocalPlayer()) object.ClearTransform();
    object.AddBuffState(BSF_TRANSFORM | vehicle.state);
    object.runningSpecial_effect = buff.buff_index;
    ChangeVehicle(object, vehicle.boardingSound);
}

void Leave(ObjectData& object, const Vehicle& vehicle) {
    object.runningSpecial_effect = 0;
    object.RemoveBuffState(BSF_TRANSFORM | vehicle.state);
    ChangeVehicle(object, vehicle.leavingSound);
}

void BeginGuardianForm(ObjectData& object, const ObjectBuff& buff) {
    object.AddBuffState(BSF_TRANSFORM);
    object.runningSpecial_effect = buff.buff_index;
    const auto controller = PlayerController(object);
    // Without a guardian (index 0) the state is still set, but no change of look is started.
    if (controller && object.playerData()->guardian_Index() != 0) controller->StartChangeGuardian();
    RefreshPadCover(object, buff);
}

void EndGuardianForm(ObjectData& object, const ObjectBuff& buff) {
    object.runningSpecial_effect = 0;
    // The vehicles use BSF_TRANSFORM too. When a guardian form ends during a chariot ride, the
    // shared flag has to stay for the chariot.
    if (!object.HasBuffState(BSF_TRANSFORM_CHARIOT | BSF_TRANSFORM_CARAPULT)) object.RemoveBuffState(BSF_TRANSFORM);
    if (const auto controller = PlayerController(object)) controller->StartChangeGuardian();
    RefreshPadCover(object, buff);
}

void SetCreatureForm(ObjectData& object, const ObjectBuff& buff, bool isOn) {
    if (!object.playerData()) return;
    if (isOn) {
        if (object.IsLocalPlayer() && UIGameStick::instance) UIGameStick::instance->Reset();
        object.AddBuffState(BSF_TRANSFORMDEBUFF);
    } else {
        object.RemoveBuffState(BSF_TRANSFORMDEBUFF);
    }
    if (object.animator) object.animator->StartChangeDebuff();
    RefreshPadCover(object, buff);
}

// The flag goes on any object, while only the local player has his actions stopped and the screen
// covered. The end of the effect removes the flag and the cover, but does not resume the skill,
// quest or movement stopped here.
void BeginBlindness(ObjectData& object) {
    object.AddBuffState(BSF_BLIND);
    if (!object.IsLocalPlayer()) return;
    if (const Ref<CharAnimator> controller = object.animator) {
        controller->StopSkill();
        controller->StopQuest();
        controller->StopMoveTarget();
        controller->initMove();
        controller->clearTarget();
    }
    if (UIGame::instance) UIGame::instance->OpenBlindUI();
}

void EnableJoystick(bool isEnabled) {
    if (!UIGameStick::instance) return;
    if (!isEnabled) UIGameStick::instance->InitPad();
    UIGameStick::instance->SetEnabled(isEnabled);
}

// A creature can do nothing; a confused character fights by itself.
void FitControlsToState(const ObjectData& object, const PlayerData& player) {
    // Being a creature is tested first and so wins over confusion: with both flags set, auto play
    // is off.
    const bool isCreature = object.HasBuffState(BSF_TRANSFORMDEBUFF);
    const bool isConfused = object.HasBuffState(BSF_CHAOS);
    EnableJoystick(!isCreature && !isConfused);

    const Ref<CharAnimator> controller = object.animator;
    if (!controller) return;
    if (isCreature) {
        controller->initMove();
        controller->StopQuest();
        controller->StopMoveTarget();
        controller->SetActiveAuto(false);
    } else if (isConfused) {
        // SetBuffState comes here on every call for the local player, so this is sent again
        // whenever another flag is set during confusion.
        player.SendPkState(true);
        controller->SetActiveAuto(true);
    } else {
        // With neither state, auto play follows the HUD's own switch, so the player gets back what
        // he had chosen. Without a HUD it is off.
        controller->SetActiveAuto(UIGame::instance && UIGame::instance->autoOn &&
                                  UIGame::instance->autoOn->ActiveSelf());
    }
}

}  // namespace

// Replaces all flags at once; a caller that wants to change one must pass the others along.
void ObjectData::SetBuffState(int flags) {
    const Shared<PlayerData> player = IsLocalPlayer() ? playerData() : nullptr;
    // Compares old and new flags before the old ones are overwritten. Confusion that stays on
    // gives 0 here, so adding BSF_SLOW to a confused player does not save the PK mode a second
    // time and lose the one he had before.
    const bool togglesConfusion = ((flags ^ buffState_) & BSF_CHAOS) != 0;
    if (player && togglesConfusion) {
        if (flags & BSF_CHAOS) {
            player->tempSavePkMode_flag = player->Pk_mode_type_flag();
            AllStopMoving();
        } else {
            // Asks for the mode that was saved when confusion began.
            Network_Send::instance->C2G_PK_Mode_Type_flag(player->tempSavePkMode_flag);
            if (animator) animator->clearTarget();
        }
    }
    // Has to follow the comparison above and precede FitControlsToState, which reads the flags
    // back from the object. That call also has the last word on auto play, which AllStopMoving
    // switches on.
    buffState_ = flags;
    if (player) FitControlsToState(*this, *player);
}

void ObjectData::BeginSpecialEffect(const BuffInfo& buff) {
    switch (buff.special_effect) {
        case kGuardianForm: return BeginGuardianForm(*this, buff);
        case kCreatureForm: return SetCreatureForm(*this, buff, true);
        case kChariotForm: return Board(*this, buff, kChariot);
        case kCatapultForm: return Board(*this, buff, kCatapult);
        case kSlow: return AddBuffState(BSF_SLOW);
        case kEventState: return AddBuffState(BSF_EVENT);
        case kObstacle: return AddBuffState(BSF_OBSTACLE);
        case kBlindness: return BeginBlindness(*this);
        case kConfusion:
            AddBuffState(BSF_CHAOS);
            RefreshPadCover(*this, buff);
            return ShowNumber(1, DAMAGETEXTTYPE::CHAOS);
        case kSilence:
            AddBuffState(BSF_SILENCE);
            RefreshPadCover(*this, buff);
            return ShowNumber(1, DAMAGETEXTTYPE::SILENCE);
        // Fever sets no state flag; it exists only in the animator.
        case kFever:
            if (animator) animator->StartFeverMode();
            return;
        // Any object gets the flag, but only a player's animator shows the cloaking.
        case kCloaking:
            AddBuffState(BSF_CLOAKING);
            if (const auto controller = PlayerController(*this)) controller->StartCloaking();
            return;
        default: return;  // Other effects change nothing of the body.
    }
}

// Each case removes the flags that its counterpart in BeginSpecialEffect added. The buff must
// carry the same special_effect as at the beginning, since nothing else selects what is undone.
void ObjectData::EndSpecialEffect(const BuffInfo& buff) {
    switch (buff.special_effect) {
        case kGuardianForm: return EndGuardianForm(*this, buff);
        case kCreatureForm: return SetCreatureForm(*this, buff, false);
        case kChariotForm: return Leave(*this, kChariot);
        case kCatapultForm: return Leave(*this, kCatapult);
        case kSlow: return RemoveBuffState(BSF_SLOW);
        case kEventState: return RemoveBuffState(BSF_EVENT);
        case kObstacle: return RemoveBuffState(BSF_OBSTACLE);
        case kBlindness:
            RemoveBuffState(BSF_BLIND);
            if (IsLocalPlayer() && UIGame::instance) UIGame::instance->CloseBlindUI();
            return;
        case kConfusion:
            RemoveBuffState(BSF_CHAOS);
            if (IsLocalPlayer()) Network_Send::instance->C2G_PK_Mode_Type_flag(LocalPlayer()->tempSavePkMode_flag);
            return RefreshPadCover(*this, buff);
        case kSilence: RemoveBuffState(BSF_SILENCE); return RefreshPadCover(*this, buff);
        case kFever:
            if (animator) animator->FinishFeverMode();
            return;
        case kCloaking:
            RemoveBuffState(BSF_CLOAKING);
            if (const auto controller = PlayerController(*this)) controller->FinishCloaking();
            return;
        default: return;  // Other effects change nothing of the body.
    }
}

}  // namespace halcyra
