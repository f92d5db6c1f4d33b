// Analytics events that say which account they are about, and when.
#pragma once

#include <string_view>

#include "engine/platform/services.h"

namespace halcyra {

// Sends "TIME" (the server's) and "ID", and then the further pairs.
void SendAccountEvent(std::string_view event, const Analytics::Pairs& further = {});

}  // namespace halcyra
