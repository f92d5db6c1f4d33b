// A message inside the HUD.
#pragma once

#include <string>

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIMessageBox_ingame : public Component {
public:
    static void Open(const std::string& /*text*/, Ref<Node> /*parent*/) { NotBuilt(); }
};

}  // namespace halcyra
