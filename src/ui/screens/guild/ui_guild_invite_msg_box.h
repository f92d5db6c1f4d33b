// Asks whether to accept an invitation to a guild.
#pragma once

#include <string>

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIGuildInviteMsgBox : public Component {
public:
    void openMsgBox(int /*invitePID*/, const std::string& /*guildName*/) { NotBuilt(); }
};

}  // namespace halcyra
