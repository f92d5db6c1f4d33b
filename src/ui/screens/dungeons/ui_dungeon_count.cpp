/*
 * Runs the countdown as routines that switch on nodes of the template one after another and then
 * hand over to the HUD clock. Both routines clear isComplete when they start and end their count
 * in Complete(), which sets it. Only the counting routine holds the game stick and closes the
 * overlay.
 */
#include "ui/screens/dungeons/ui_dungeon_count.h"

#include "characters/char_animator.h"
#include "ui/hud/controls/ui_game_stick.h"
#include "ui/hud/panels/ui_time_counter.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIDungeonCount);

void UIDungeonCount::Describe(Type<UIDungeonCount>& type) {
    type.Field("numberObj", &UIDungeonCount::numberObj);
    type.Field("StartIcon", &UIDungeonCount::StartIcon);
}

void UIDungeonCount::PlayCounting() {
    StartRoutine("StartCounting", StartCounting());
}

void UIDungeonCount::PlayStart() {
    StartRoutine("StartStarting", StartStarting());
}

void UIDungeonCount::Close() {
    // An overlay that is no longer the shared instance leaves the pointer alone, so closing an old
    // one does not unregister its successor.
    if (instance.Get() == this) instance = nullptr;
    if (UIGameStick::instance) UIGameStick::instance->SetEnabled(true);
    if (ObjectManager::instance) {
        if (const Shared<ObjectData> player = ObjectManager::instance->playerObject(); player && player->animator)
            player->animator->isUsePad = true;
    }
    GetNode().Destroy();
}

void UIDungeonCount::OnCreate() {
    instance = this;
}

Routine UIDungeonCount::StartCounting() {
    isComplete = false;
    if (const Ref<UIGameStick> stick = UIGameStick::instance) {
        stick->InitPad();
        stick->SetEnabled(false);
    }
    co_await Seconds(1);
    // With three numbers, the start mark comes after 1 + 3 = 4 seconds and the clock starts after
    // 5. An empty entry still takes its second.
    for (const Ref<Node>& number : numberObj) {
        if (number) number->SetActive(true);
        co_await Seconds(1);
    }
    if (StartIcon) StartIcon->SetActive(true);
    co_await Seconds(1);
    Complete();
    if (UIGameStick::instance) UIGameStick::instance->SetEnabled(true);
    Close();
}

Routine UIDungeonCount::StartStarting() {
    isComplete = false;
    if (StartIcon) StartIcon->SetActive(true);
    co_await Seconds(1);
    Complete();
}

void UIDungeonCount::Complete() {
    isComplete = true;
    if (UITimeCounter::instance) UITimeCounter::instance->StartDungeonCount();
}

}  // namespace halcyra
