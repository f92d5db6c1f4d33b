/*
 * Registers the five menu buttons, whose behaviour comes from the ScreenButton template.
 */
#include "ui/shell/screen_button.h"

namespace halcyra {

HALCYRA_COMPONENT(UICollect);
HALCYRA_COMPONENT(UISocket);
HALCYRA_COMPONENT(UIActivity);
HALCYRA_COMPONENT(UIReward);
HALCYRA_COMPONENT(UIWorkshop);

}  // namespace halcyra
