// The popup of the account options in which a coupon code is typed. It waits ten seconds for the shop web service.
#pragma once

#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Input;

class UIOption_Account_CouponPopup : public UIPopupBase {
public:
    static inline Ref<UIOption_Account_CouponPopup> instance;

    static constexpr float kPatienceSeconds = 10;

    static void Describe(Type<UIOption_Account_CouponPopup>& type);

    void ClickSend();
    // Only while no earlier code is being waited for.
    void SendCoupon(const std::string& code);
    void ClickClose() { Hide(); }

    // Set when the service's answer has been handled.
    bool isRecv = false;

private:
    void OnCreate() override { instance = this; }
    void Update() override;

    Ref<Input> couponInput;
    bool isWaiting_ = false;
    float waited_ = 0;
};

}  // namespace halcyra
