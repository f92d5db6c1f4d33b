// The popup that describes one item.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;
class UIBlackSmith_Item;

class UIItemPopupInfo : public Component {
public:
    void SetInfo(int /*itemIndex*/) { NotBuilt(); }
    void SetInfo(const Shared<ItemData>& /*data*/) { NotBuilt(); }
    void SetBlackSmithItemInfo(const Ref<UIBlackSmith_Item>& /*row*/) { NotBuilt(); }
};

}  // namespace halcyra
