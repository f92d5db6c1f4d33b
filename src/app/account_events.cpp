/*
 * Sends an analytics event with the time and the account's id placed before the caller's own
 * pairs; the manager, account and platform instances must exist by then.
 */
#include "app/account_events.h"

#include "app/halcyra_manager.h"
#include "data/records/account_manager.h"
#include "engine/platform/platform.h"

namespace halcyra {

void SendAccountEvent(std::string_view event, const Analytics::Pairs& further) {
    Analytics::Pairs pairs{{"TIME", HalcyraManager::instance->systemTime.ToString("yyyy/MM/dd HH:mm:ss")},
                           {"ID", AccountManager::instance->userID}};
    pairs.insert(pairs.end(), further.begin(), further.end());
    Platform::instance->analytics->Send(event, pairs);
}

}  // namespace halcyra
