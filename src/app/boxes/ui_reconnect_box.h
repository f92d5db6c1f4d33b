// The box that offers to reconnect.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class UIReconnectBox : public Component {
public:
    static inline Ref<UIReconnectBox> instance;
};

}  // namespace halcyra
