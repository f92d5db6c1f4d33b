// The toast.
#pragma once

#include <string>

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIMessageBox_NonBtn : public Component {
public:
    static void Open(const std::string& /*text*/, float /*seconds*/, bool /*isSound*/) { NotBuilt(); }
};

}  // namespace halcyra
