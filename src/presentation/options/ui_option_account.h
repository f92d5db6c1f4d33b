// The account page of the options window: who is signed in, leaving the map or the game, coupons and help pages.
#pragma once

#include <string>
#include <vector>

#include "presentation/options/ui_option_base.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Input;
class Label;
class UITabBase;

// Waits for the shop's answer to a coupon code, at most ten seconds.
class UIOption_Account_CouponPopup : public UIPopupBase {
public:
    static constexpr float kAnswerSeconds = 10;

    static inline Ref<UIOption_Account_CouponPopup> instance;
    static void Describe(Type<UIOption_Account_CouponPopup>& type);

    // Sends what was typed. An empty code, or one typed while an answer is awaited, is ignored.
    void ClickSend();
    void SendCoupon(const std::string& code);
    void ClickCancel();

    // Set by the store when it has handled the answer.
    bool isRecv = false;
    RoutineHandle waitRoutine;

private:
    void OnCreate() override;
    void OnHide() override;
    Routine CoWaitRecvCoupon();

    Ref<Input> couponInput;
};

class UIOption_Account : public UIOptionBase {
public:
    // The page for help, with the account, the character, the server, the version and the system.
    static constexpr const char* kHelpPage =
        "/Help/Index?uid={0}&pid={1}&serveridx={2}&gameversion={3}&osversion={4}&result=0&faq=0";
    static constexpr const char* kServicePage = "/Policy/Service.html";
    static constexpr const char* kPrivacyPage = "/Policy/Privacy.html";

    static inline Ref<UIOption_Account> instance;
    static void Describe(Type<UIOption_Account>& type);

    void Open() override;

    void EscapeMap();
    void GotoCharSelect();
    void LogOut();
    void OpenCouponPopup();
    void OpenCSPage();
    void OpenAccessTerms();
    void OpenPrivacyPolicy();
    void OpenForum();
    void SetGamePushOption();

    Ref<Label> AccountLabel;
    // [0] is shown, and [1] in its place for the platform that the account signed in with.
    std::vector<Ref<Node>> GoogleObj;
    std::vector<Ref<Node>> FacebookObj;
    Ref<Label> CreationLabel;
    Ref<Label> LastJoingLabel;
    Ref<Label> VersionLabel;
    Ref<UIOption_Account_CouponPopup> couponPopupWindow;
    Ref<UITabBase> GamePushTab;
    Ref<Label> escapeLabel;

private:
    void OnCreate() override;
    void Update() override;
};

}  // namespace halcyra
