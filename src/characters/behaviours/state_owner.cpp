/*
 * Climbs from the body to its controller; for a guardian without one, it goes through the owner's
 * record to the controller held there, and a gap on that path gives null.
 */
#include "characters/behaviours/state_owner.h"

#include "characters/ai/guardian_ai.h"
#include "characters/char_animator.h"

namespace halcyra {

Ref<CharAnimator> ControllerOf(const Animator& body) {
    return body.GetNode().GetInParents<CharAnimator>();
}

Ref<CharAnimator> ControllerOrOwners(const Animator& body) {
    if (const Ref<CharAnimator> own = ControllerOf(body)) return own;
    const Ref<GuardianAI> guardian = body.GetNode().GetInParents<GuardianAI>();
    const Shared<ObjectData> owner = guardian ? guardian->OwnerObject() : nullptr;
    return owner ? owner->animator : nullptr;
}

}  // namespace halcyra
