#include "ui/shell/ui_base.h"

namespace halcyra {

HALCYRA_COMPONENT(UIBase);

}  // namespace halcyra
