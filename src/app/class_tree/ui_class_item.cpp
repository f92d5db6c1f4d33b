/*
 * Animates the class cards and passes a choice on to UICharacterSelect. On a click the card grows,
 * has the others slide out, and then reports its class, which starts the timed change to the
 * preview page. The timings here and those of ShowChosenClass depend on each other.
 */
#include "app/class_tree/ui_class_item.h"

#include "app/class_tree/ui_character_select.h"
#include "base/numbers.h"
#include "engine/ui/tween.h"

namespace halcyra {
namespace {

constexpr int kCreatableClasses = 3;
constexpr Vec3 kOffLeft{-1300, 0, 0};
constexpr Vec3 kOffRight{1300, 0, 0};
constexpr float kChosenScale = 1.2f;
constexpr float kMoveSeconds = 0.3f;
constexpr float kLeaveSeconds = 0.2f;

}  // namespace

HALCYRA_COMPONENT(UIClassItem);

void UIClassItem::Describe(Type<UIClassItem>& type) {
    type.Field("scaleTween", &UIClassItem::scaleTween);
    type.Method("ClickItem", &UIClassItem::ClickItem);
    type.Method("C_ScaleToLittle", &UIClassItem::C_ScaleToLittle);
}

void UIClassItem::ClickItem() {
    // A name that is not a number becomes -1 and is ignored, as is a card named 3 or higher.
    const int pcClass = ParseNumber<int>(GetNode().Name()).value_or(-1);
    if (pcClass < 0 || pcClass >= kCreatableClasses) return;
    C_ScaleToBig();
    UICharacterSelect::instance->MoveAllClassItem(*this);
    UICharacterSelect::instance->SelectedClass(pcClass);
}

void UIClassItem::MovePostion(Vec3 chosenPosition) {
    PositionTween::Begin(GetNode(), kLeaveSeconds,
                         chosenPosition.x > GetNode().LocalPosition().x ? kOffLeft : kOffRight);
}

void UIClassItem::Rest() {
    // Stops a C_MoveLeft that is still waiting, which would start a new tween after this. The
    // position is left for the grid to restore.
    StopAllRoutines();
    for (const Ref<Tween>& tween : GetNode().GetAllInTree<Tween>()) tween->SetEnabled(false);
    GetNode().SetLocalScale(kOne);
}

void UIClassItem::C_ScaleToBig() {
    Scale(1, kChosenScale);
    StartRoutine(C_MoveLeft());
}

Routine UIClassItem::C_ScaleToLittle(float seconds) {
    co_await Seconds(seconds);
    Scale(kChosenScale, 1);
}

Routine UIClassItem::C_MoveLeft() {
    // Waits as long as the growth lasts, so the slide begins when the card has its full size.
    co_await Seconds(kMoveSeconds);
    PositionTween::Begin(GetNode(), kMoveSeconds, kZero);
}

void UIClassItem::Scale(float from, float to) {
    scaleTween->from = Vec3(from);
    scaleTween->to = Vec3(to);
    scaleTween->duration = kMoveSeconds;
    scaleTween->Restart();
}

}  // namespace halcyra
