// The box for an urgent notice.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIEmegencyMessageBox : public Component {
public:
    void SetMsg(const std::string& /*msg*/) { NotBuilt(); }
};

}  // namespace halcyra
