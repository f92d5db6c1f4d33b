// The window of a trade with another player.
#pragma once

#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;

class UITrade : public Component {
public:
    static inline Ref<UITrade> instance;

    void OnRecvChat(const std::string& /*msg*/, bool /*isReverse*/, bool /*updateVisible*/) { NotBuilt(); }

    Shared<ItemData> registerItem() const {
        NotBuilt();
        return {};
    }
};

}  // namespace halcyra
