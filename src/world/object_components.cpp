/*
 * Runs the per-frame work of two small components: hiding a body part during cloaking and
 * destroying a node once its time is up.
 */
#include "world/object_components.h"

#include "characters/char_animator.h"
#include "engine/scene/game_time.h"
#include "engine/scene/node.h"
#include "world/object_data.h"

namespace halcyra {
namespace {

// A hidden part gets no updates of its own, so its character has to bring it back.
Routine ShowAfterCloaking(Ref<Node> part, Shared<ObjectData> object) {
    while (object->HasBuffState(BSF_CLOAKING)) co_await NextFrame();
    // The part may be gone by the time the cloaking ends.
    if (part) part->SetActive(true);
}

}  // namespace

HALCYRA_COMPONENT(ObjectDataEffect);
HALCYRA_COMPONENT(ObjectDestroy);
HALCYRA_COMPONENT(EffectType);

void ObjectDataEffect::Update() {
    // A part that has not been given its object yet stays as it is.
    if (!obj || !obj->HasBuffState(BSF_CLOAKING)) return;
    if (obj->animator) obj->animator->StartRoutine(ShowAfterCloaking(GetNode(), obj));
    // Hiding also stops this `Update`, so one cloaking starts one waiting routine and not one in
    // each frame.
    GetNode().SetActive(false);
}

void ObjectDestroy::Describe(Type<ObjectDestroy>& type) {
    type.Field("stayTime", &ObjectDestroy::stayTime);
}

void ObjectDestroy::Update() {
    age_ += Time::Delta();
    // Compares strictly, so with `stayTime` 0 the node goes in the first update in which time has
    // passed.
    if (age_ > stayTime) GetNode().DestroyNow();
}

void EffectType::Describe(Type<EffectType>& type) {
    type.Field("effectType", &EffectType::effectType);
}

}  // namespace halcyra
