// One item in a list of the blacksmith.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;

class UIBlackSmith_Item : public Component {
public:
    void SetCheckColor_Raws() { NotBuilt(); }

    Shared<ItemData> data;
};

}  // namespace halcyra
