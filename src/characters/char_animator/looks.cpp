// How the character is drawn: flashes, dissolves, tints, fever and cloaking.
#include "base/log.h"
#include "characters/char_animator.h"

namespace halcyra {

void CharAnimator::StartRimEffect() {
    NotBuilt();
}

Routine CharAnimator::RunRimEffectAppear() {
    NotBuilt();
    return {};
}

Routine CharAnimator::RunHide() {
    NotBuilt();
    return {};
}

void CharAnimator::StartShow() {
    NotBuilt();
}

void CharAnimator::UndoDissolve() {
    NotBuilt();
}

void CharAnimator::FindMotionBlur() {
    NotBuilt();
}

void CharAnimator::RunChangeColor_Red() {
    NotBuilt();
}

void CharAnimator::StopChangeColor_Red() {
    NotBuilt();
}

void CharAnimator::StartFeverMode() {
    NotBuilt();
}

void CharAnimator::FinishFeverMode() {
    NotBuilt();
}

void CharAnimator::StopFeverMode() {
    NotBuilt();
}

void CharAnimator::StartCloaking() {
    NotBuilt();
}

void CharAnimator::FinishCloaking() {
    NotBuilt();
}

void CharAnimator::ClearCloakingData() {
    NotBuilt();
}

void CharAnimator::MakeEffect(const std::string&, uint8_t) {
    NotBuilt();
}

void CharAnimator::EffectClear() {
    NotBuilt();
}

}  // namespace halcyra
