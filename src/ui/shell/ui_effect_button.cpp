/*
 * Registers the button that gets its effects from TouchEffects<Button>.
 */
#include "ui/shell/ui_effect_button.h"

namespace halcyra {

HALCYRA_COMPONENT(UIEffectButton);

}  // namespace halcyra
