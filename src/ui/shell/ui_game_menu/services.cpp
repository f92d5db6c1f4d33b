/*
 * Plays UI sounds and effects by name, times the recommendation list's cooldown and runs the
 * teleport cast. The free functions at the end go through UIGameMenu::instance and do nothing when
 * there is no menu. A cast is one routine: it blocks input, waits, gives input back and only then
 * runs the action it was started with. Both starters keep that routine in CastingTelRoutine,
 * through which StopTelCasting cuts it short.
 */
#include <algorithm>

#include "app/resources/resource_manager.h"
#include "characters/char_animator.h"
#include "data/util/message_names.h"
#include "data/util/nodes.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_clip.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "ui/hud/controls/ui_game_stick.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kRecommendCoolSeconds = 20;
constexpr float kCastingSeconds = 5;
constexpr std::string_view kCastingEffect = "Assets/Design/Fx/Prefabs/Opening_Eff/Teleport_Eff_cast2.prefab";

}  // namespace

Ref<SoundSource> UIGameMenu::PlayUISound(std::string_view name) const {
    const auto clip = std::ranges::find_if(uiSoundList, [name](const auto& known) { return known->IsNamed(name); });
    return clip != uiSoundList.end() ? Audio::instance->PlayInterfaceSound(*clip) : nullptr;
}

void UIGameMenu::PlayUIEffect(std::string_view name, Ref<Node> obj) const {
    const Ref<Node> effect = FindUIEffect(name);
    if (!obj || !effect) return;
    effect->SetPosition(obj->Position());
    // Switching it off first makes the activation a real change even when the effect is still
    // active from an earlier play.
    effect->SetActive(false);
    effect->SetActive(true);
    RestartTweens(effect);
}

Ref<Node> UIGameMenu::FindUIEffect(std::string_view name) const {
    const auto effect =
        std::ranges::find_if(uiEffectList, [name](const Ref<Node>& known) { return known->Name() == name; });
    return effect != uiEffectList.end() ? *effect : nullptr;
}

void UIGameMenu::RefreshRecommendList() {
    isRecommendListCoolTime = true;
    // The callback is given by name, so this string has to follow any renaming of
    // CheckRecommendCoolTime, which clears the flag after 20 seconds.
    CallAfter(kRecommendCoolSeconds, "CheckRecommendCoolTime");
}

void UIGameMenu::CheckRecommendCoolTime() {
    isRecommendListCoolTime = false;
    CommonUtil::SendMSG(Messages::OnRecvRecommendCoolTime);
}

void UIGameMenu::StartTelCasting(const std::string& FunctionName, Ref<Node> goReceiver) {
    CastingTelType = CASTINGTELTYPE::SINGLEDUNGEON;
    // FunctionName comes by reference, so the lambda keeps its own copy for the send five seconds
    // later. The receiver is tested only then, as it may be gone by that time.
    CastingTelRoutine = StartRoutine(CoTelCasting([FunctionName, goReceiver] {
        if (goReceiver) goReceiver->Send(FunctionName, goReceiver);
    }));
}

void UIGameMenu::StartTelCasting(int mapIndex, Vec3 pos) {
    CastingTelType = CASTINGTELTYPE::CASHTEL;
    CastingTelRoutine =
        StartRoutine(CoTelCasting([mapIndex, pos] { Network_Send::instance->C2G_CashTeleport(mapIndex, pos); }));
}

void UIGameMenu::StopTelCasting() {
    // The stopped routine no longer reaches its own EndCasting, so the cleanup is done here, and
    // its action does not run.
    CastingTelRoutine.Stop();
    EndCasting();
}

Routine UIGameMenu::CoTelCasting(std::function<void()> complete) {
    BeginCasting();
    co_await Seconds(kCastingSeconds);
    // Input is given back before the action runs, so the action does not start behind the cast's
    // input block.
    EndCasting();
    complete();
}

void UIGameMenu::BeginCasting() {
    inputBlock->SetActive(true);
    if (UIGameStick::instance) {
        UIGameStick::instance->InitPad();
        UIGameStick::instance->SetEnabled(false);
    }
    const Shared<ObjectData> player = LocalObject();
    // Without a player only the animation and the effect are skipped; the input block and the wait
    // still apply.
    if (!player || !player->gameObject) return;
    if (player->animator) player->animator->StopQuest();
    const Ref<Node> effect = ResourceManager::instance->LoadEffect(kCastingEffect);
    if (!effect || teleportEff) return;
    teleportEff = Instantiate(effect, player->gameObject);
    CommonUtil::InitTransform(teleportEff);
}

void UIGameMenu::EndCasting() {
    if (teleportEff) teleportEff->DestroyNow();
    inputBlock->SetActive(false);
    if (UIGameStick::instance) UIGameStick::instance->SetEnabled(true);
}

Ref<SoundSource> PlayUISound(std::string_view name) {
    return UIGameMenu::instance ? UIGameMenu::instance->PlayUISound(name) : nullptr;
}

void PlayUIEffect(std::string_view name, Ref<Node> obj) {
    if (UIGameMenu::instance) UIGameMenu::instance->PlayUIEffect(name, obj);
}

void PlayTabEffect(const Ref<Node>& tab, Vec3 barPosition, Vec3 barScale, Vec3 glowScale) {
    const Ref<Node> effect = UIGameMenu::instance ? UIGameMenu::instance->FindUIEffect("UI_Tab_EFF") : nullptr;
    if (!effect || !tab) return;
    effect->SetPosition(tab->Position());
    const auto parts = effect->Children();
    // The first child takes the bar's place and size, the second the glow's size at the effect's
    // origin. Both keep their rotation, and a missing child is skipped.
    if (!parts.empty()) parts[0]->SetLocalTransform(barPosition, parts[0]->LocalRotation(), barScale);
    if (parts.size() > 1) parts[1]->SetLocalTransform(kZero, parts[1]->LocalRotation(), glowScale);
    effect->SetActive(false);
    effect->SetActive(true);
    // Its fade had ended at the last press; without this it would stand still, or not show at all.
    RestartTweens(effect);
}

}  // namespace halcyra
