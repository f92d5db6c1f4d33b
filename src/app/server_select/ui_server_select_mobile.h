// The server-select screen: sign-in, the lobby's server list and the connect button.
#pragma once

#include <string_view>

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIServerSelect_mobile : public Component {
public:
    static inline Ref<UIServerSelect_mobile> instance;

    // Writes to `serverStateLabel`.
    void ShowServerState(std::string_view /*text*/) { NotBuilt(); }

    Ref<Node> connectPage;
};

}  // namespace halcyra
