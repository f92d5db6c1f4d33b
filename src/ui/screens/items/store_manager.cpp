/*
 * Redeems coupon codes over HTTP and reports the outcome. UseCoupon builds the address and starts
 * a routine that waits for the answer without blocking the game, shows the matching text and then
 * sets the coupon popup's isRecv, which closes it. Failed, empty or unreadable answers leave that
 * flag alone, so the popup runs into its own time limit.
 */
#include "ui/screens/items/store_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "data/records/account_manager.h"
#include "data/util/system_text.h"
#include "engine/platform/http.h"
#include "engine/platform/json.h"
#include "engine/platform/platform.h"
#include "net/network_send.h"
#include "presentation/options/ui_option_account.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kAcceptedText = 20011;
// The refusals 5 to 8 each have their own text.
constexpr int kFirstRefusal = 5;
constexpr int kLastRefusal = 8;
// Code 5 gives text 20012 and code 8 gives 20015, so the texts must stay in one unbroken run.
constexpr int kFirstRefusalText = 20012;

void TellPopup() {
    if (UIOption_Account_CouponPopup::instance) UIOption_Account_CouponPopup::instance->isRecv = true;
}

}  // namespace

HALCYRA_COMPONENT(StoreManager);

void StoreManager::Describe(Type<StoreManager>& /*type*/) {}

std::string StoreManager::CouponUrl(const std::string& code) {
    const int user = AccountManager::instance->userUID;
    // The player id is 0 while there is no ObjectManager. The code is percent-encoded, since a
    // character such as & would otherwise end its parameter.
    const int server = AccountManager::instance->currentGameServerIdx();
    const int player = ObjectManager::instance ? ObjectManager::instance->playerUID : 0;
    // Until the patcher has named the service, it is the one that the settings name.
    const std::string& service = WebServerIP->empty() ? Platform::instance->config.statusService : *WebServerIP;
    return Format("http://{0}/shop/coupon/?uid={1}&pid={2}&couponCode={3}&serverIdx={4}", service, user, player,
                  PercentEncode(code), server);
}

void StoreManager::UseCoupon(const std::string& code) {
    StartRoutine(RunUseCoupon(CouponUrl(code)));
}

// A late answer is still shown: the popup may have given up on it already.
Routine StoreManager::RunUseCoupon(std::string protocol) {
    // The routine holds the address by value, because UseCoupon has returned long before the
    // answer arrives.
    HttpRequest request = HttpRequest::Get(std::move(protocol));
    co_await Until([&request] { return request.IsDone(); });
    if (request.Failed()) {
        LogWarning("The coupon service did not answer ({})", request.StatusCode());
        co_return;
    }
    if (request.Body().empty()) co_return;
    const auto answer = Json::Parse(request.Body());
    if (!answer || !answer->IsObject()) {
        LogWarning("The coupon service gave an answer that is no record");
        co_return;
    }
    // A missing resultCode becomes 0, which matches neither branch: no text is shown, but the
    // popup is still told.
    const CouponResult result{(*answer)["resultCode"].AsInt().value_or(0),
                              (*answer)["resultMsg"].AsString().value_or("")};
    if (result.resultCode == kAccepted) {
        Network_Send::instance->C2G_Etcp_Request_Gift_Item();
        CommonUtil::OpenWarningMsg(kAcceptedText);
    } else if (result.resultCode >= kFirstRefusal && result.resultCode <= kLastRefusal) {
        CommonUtil::OpenWarningMsg(kFirstRefusalText + result.resultCode - kFirstRefusal);
    }
    TellPopup();
}

}  // namespace halcyra
