// Finds the controller that a state of a body acts for.
#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/scene/ref.h"

namespace halcyra {

class CharAnimator;

// The controller above the body.
Ref<CharAnimator> ControllerOf(const Animator& body);
// The same, or for a guardian that has none its owner's.
Ref<CharAnimator> ControllerOrOwners(const Animator& body);

}  // namespace halcyra
