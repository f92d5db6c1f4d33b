/*
 * Waits for web requests, then for TCP traffic, each for up to 60 s; a timeout is logged as an
 * error, not thrown.
 */
#include "support/core/traffic.h"

#include "base/log.h"
#include "engine/platform/http.h"
#include "engine/platform/tcp.h"

namespace halcyra::test {

void WaitForTraffic() {
    constexpr std::chrono::seconds kLimit{60};
    if (!WaitForHttpTraffic(kLimit) || !WaitForTcpTraffic(kLimit)) LogError("Network traffic did not come to rest");
}

}  // namespace halcyra::test
