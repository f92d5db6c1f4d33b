/*
 * Registers the component type; it describes no fields or methods.
 */
#include "ui/shell/ui_other_player_info.h"

namespace halcyra {

HALCYRA_COMPONENT(UIOtherPlayerInfo);

}  // namespace halcyra
