/*
 * Sends a typed coupon code and then waits, frame by frame, until isRecv is set or the time runs
 * out. StoreManager sets the flag from outside; on a timeout Update sets it itself, so both ways
 * end in the same closing branch.
 */
#include "ui/screens/items/ui_coupon_popup.h"

#include "base/text.h"
#include "data/util/system_text.h"
#include "engine/scene/game_time.h"
#include "engine/ui/input.h"
#include "ui/screens/items/store_manager.h"

namespace halcyra {
namespace {

constexpr int kNoAnswerText = 20016;

}  // namespace

HALCYRA_COMPONENT(UIOption_Account_CouponPopup);

void UIOption_Account_CouponPopup::Describe(Type<UIOption_Account_CouponPopup>& type) {
    type.Base<UIPopupBase>();
    type.Field("couponInput", &UIOption_Account_CouponPopup::couponInput);
    type.Method("ClickSend", &UIOption_Account_CouponPopup::ClickSend);
    type.Method("ClickClose", &UIOption_Account_CouponPopup::ClickClose);
}

void UIOption_Account_CouponPopup::ClickSend() {
    // Blanks around the code are dropped, so an input of spaces alone becomes empty and is not
    // sent.
    SendCoupon(std::string(Trim(couponInput->Text())));
}

void UIOption_Account_CouponPopup::SendCoupon(const std::string& code) {
    if (isWaiting_ || code.empty()) return;
    isWaiting_ = true;
    // An answer that came after an earlier timeout may have left this set, which would close the
    // popup at once.
    isRecv = false;
    waited_ = 0;
    StoreManager::instance->UseCoupon(code);
}

// The popup gives up on its own after a while; the flag it sets then closes it in the next frame.
void UIOption_Account_CouponPopup::Update() {
    if (!isWaiting_) return;
    if (isRecv) {
        isRecv = false;
        isWaiting_ = false;
        couponInput->SetText("");
        return Hide();
    }
    // Counts real time, summed over frames. The warning appears once, as the next frame takes the
    // branch above.
    waited_ += Time::RealDelta();
    if (waited_ < kPatienceSeconds) return;
    isRecv = true;
    CommonUtil::OpenWarningMsg(kNoAnswerText);
}

}  // namespace halcyra
