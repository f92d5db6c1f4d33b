// The store's link to the shop web service, which redeems coupons.
#pragma once

#include <string>

#include "data/mono_singleton.h"
#include "engine/scene/global.h"
#include "engine/scene/routine.h"

namespace halcyra {

class StoreManager : public MonoSingleton<StoreManager> {
public:
    static void Describe(Type<StoreManager>& type);

    // Set by the patcher: the web service as "host:port", and the content base address.
    static constexpr Global<std::string, struct StoreWebServer> WebServerIP{};
    static constexpr Global<std::string, struct StoreFileServer> FileServerIP{};

    // The service's answer.
    struct CouponResult {
        int resultCode = 0;
        std::string resultMsg;
    };
    static constexpr int kAccepted = 1;

    // Asks the service to redeem the code, which may hold any character. The code and the answer are the player's
    // and stay out of the log.
    void UseCoupon(const std::string& code);
    Routine RunUseCoupon(std::string protocol);

    // The address of the request, for the service named in WebServerIP.
    static std::string CouponUrl(const std::string& code);
};

}  // namespace halcyra
