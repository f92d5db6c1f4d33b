/*
 * Switches a node off, either at once or after a wait in which "finish" plays; each way out of
 * SkillFinish, even being hidden during the wait, goes through Close, which brings `hideObject`
 * back.
 */
#include "presentation/effects/override_disable.h"

#include "engine/animation/animator.h"

namespace halcyra {

HALCYRA_COMPONENT(OverrideDisable);
HALCYRA_COMPONENT(SkillFinish);

void OverrideDisable::RunDisable() {
    const Ref<Node> parent = GetNode().Parent();
    (parent ? *parent : GetNode()).SetActive(false);
}

void SkillFinish::Describe(Type<SkillFinish>& type) {
    type.Field("animator", &SkillFinish::animator).Optional();
    type.Field("waitTime", &SkillFinish::waitTime);
    type.Field("hideObject", &SkillFinish::hideObject).Optional();
}

void SkillFinish::OnHide() {
    if (isClosing_) Close();
}

void SkillFinish::RunDisable() {
    if (!GetNode().Active()) return Close();
    if (hideObject) hideObject->SetActive(false);
    RestartRoutine("RunDestroy", RunDestroy());
}

Routine SkillFinish::RunDestroy() {
    isClosing_ = true;
    if (animator) animator->Play("finish");
    co_await Seconds(waitTime);
    Close();
}

void SkillFinish::Close() {
    // Cleared before the switch-off below, because hiding the node runs OnHide, which would
    // otherwise enter Close a second time.
    isClosing_ = false;
    if (hideObject) hideObject->SetActive(true);
    OverrideDisable::RunDisable();
}

}  // namespace halcyra
