// The workshop's tab that releases an item's binding.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;
class UIBlackSmith_Item;

class UIBlackSmith_Vested : public Component {
public:
    static inline Ref<UIBlackSmith_Vested> instance;

    void OpenResult(const Shared<ItemData>& /*data*/) { NotBuilt(); }
};

}  // namespace halcyra
