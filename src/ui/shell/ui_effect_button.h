// A button that has the touch effects itself.
#pragma once

#include "engine/ui/button.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class UIEffectButton : public TouchEffects<Button> {};

}  // namespace halcyra
