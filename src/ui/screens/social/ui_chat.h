// The chat window.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIChat : public Component {
public:
    static inline Ref<UIChat> instance;

    void OnRecvRemovePlayer(int /*pid*/) { NotBuilt(); }

    void shareTextAdd(const std::string& /*text*/) { NotBuilt(); }
};

}  // namespace halcyra
