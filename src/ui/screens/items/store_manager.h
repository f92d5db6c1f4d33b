// The store's link to the shop web service.
#pragma once

#include <string>

#include "base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/global.h"

namespace halcyra {

class StoreManager : public Component {
public:
    // Set by the patcher: the web service as "host:port", and the content base address.
    static constexpr Global<std::string, struct StoreWebServer> WebServerIP{};
    static constexpr Global<std::string, struct StoreFileServer> FileServerIP{};

    // Asks the shop web service to redeem the code, shows the result, and tells the coupon popup.
    static void UseCoupon(const std::string& /*code*/) { NotBuilt(); }
};

}  // namespace halcyra
