// The party leader's call to come to them.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIPartyRecallMsgBox : public Component {
public:
    void SetLeaderName(const std::string& /*name*/) { NotBuilt(); }
};

}  // namespace halcyra
