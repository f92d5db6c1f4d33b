// The bus of named messages, over which components talk without knowing each other. Delivery is immediate, and a
// message that nobody handles is harmless.
#pragma once

#include <string_view>

#include "base/argument.h"
#include "engine/scene/node.h"

namespace halcyra::CommonUtil {

// Calls the method of that name on every component of an active node.
void SendMSG(std::string_view method, const Argument& argument = {});

// The same for the nodes that have registered for the name, whether they are shown or not.
void SendMSGObject(std::string_view method, const Argument& argument = {});
void AddSendMSGObject(std::string_view method, Ref<Node> receiver);
// A destroyed node needs no withdrawing.
void RemoveSendMSGObject(std::string_view method, Ref<Node> receiver);

}  // namespace halcyra::CommonUtil
