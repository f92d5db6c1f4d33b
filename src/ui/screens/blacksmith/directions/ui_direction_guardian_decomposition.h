// The direction that plays while guardian cards are broken down.
#pragma once

#include "base/log.h"
#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"

namespace halcyra {

class UIDirectionGuardianDecomposition : public UIDirectionPageBase {
public:
    void StartDirectionRoutine() { NotBuilt(); }
};

}  // namespace halcyra
