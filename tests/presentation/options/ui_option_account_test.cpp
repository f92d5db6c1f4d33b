// The account page of the options window: leaving the map, the help pages, coupons and the push registration.
#include "presentation/options/ui_option_account.h"
#include "data/records/account_manager.h"
#include "data/util/system_text.h"
#include "engine/platform/platform.h"
#include "presentation/options/option_screen_test.h"

namespace halcyra::test {
namespace {

// Opens the account page and follows its buttons to what they cause outside the window: addresses
// handed to the browser, a coupon wait and the push registration. The base fixture has the window
// open already, and the derived one then swaps in a browser that only records, so the tests can
// compare addresses in the order of the taps. Time is moved by Step and RunFor, which lets the
// coupon's limit run out without real waiting.
class RecordingBrowser : public Browser {
public:
    std::vector<std::string> opened;

protected:
    bool Show(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

class AccountPageTest : public OptionScreenTest {
protected:
    AccountPageTest() {
        auto recorder = std::make_unique<RecordingBrowser>();
        browser = recorder.get();
        // The window is already open by now, so the pages must look up the browser and the two
        // servers when a button is tapped, not when the window opens.
        Platform::instance->browser = std::move(recorder);
        Platform::instance->config.customerService = "http://help.test";
        Platform::instance->config.policyServer = "https://policy.test";
    }

    RecordingBrowser* browser = nullptr;
};

TEST_F(AccountPageTest, EscapeWaitsForItsCoolDown) {
    Tap("계정");
    // A fraction still counts as a whole second: 3.2 has to read 4 on the button and in the
    // refusal.
    player->currEscapeTime = 3.2f;
    Step();
    EXPECT_TRUE(Sees("탈출 4"));
    Tap("Escape");
    EXPECT_TRUE(Sees(CommonUtil::GetSystemStr(20079, "4")));
    player->currEscapeTime = 0;
    Step();
    EXPECT_TRUE(Sees("탈출"));
    EXPECT_FALSE(Sees("탈출 "));
}

TEST_F(AccountPageTest, HelpPagesCarryTheirValuesEncoded) {
    Platform::instance->applicationVersion = "1.0 &x=1";
    AccountManager::instance->userUID = 77;
    Tap("계정");
    Tap("CS");
    Tap("Terms");
    Tap("Privacy");
    // Stops the test here if an address is missing, since the lines below index the list.
    ASSERT_EQ(browser->opened.size(), 3u);
    EXPECT_EQ(browser->opened[0], "http://help.test/Help/Index?uid=77&pid=" + std::to_string(registry->playerUID) +
                                      "&serveridx=0&gameversion=1.0%20%26x%3D1&osversion=Android&result=0&faq=0");
    EXPECT_EQ(browser->opened[1], "https://policy.test/Policy/Service.html");
    EXPECT_EQ(browser->opened[2], "https://policy.test/Policy/Privacy.html");
}

TEST_F(AccountPageTest, TheCouponWaitEndsWithTheAnswerTheLimitOrTheCancel) {
    Tap("계정");
    Tap("Coupon");
    const Ref<UIOption_Account_CouponPopup> popup = UIOption_Account_CouponPopup::instance;
    ASSERT_TRUE(popup && popup->GetNode().Active());

    popup->SendCoupon("FIRST");
    ASSERT_TRUE(popup->waitRoutine);
    popup->isRecv = true;
    Step(2);
    EXPECT_FALSE(popup->waitRoutine);
    EXPECT_FALSE(popup->GetNode().Active());

    // A cancelled wait takes the next code.
    Tap("Coupon");
    popup->SendCoupon("SECOND");
    // Cancel has to clear waitRoutine as well as close the popup; a wait left running would make
    // the next code be ignored.
    Tap("Cancel");
    EXPECT_FALSE(popup->waitRoutine);
    Tap("Coupon");
    popup->SendCoupon("THIRD");
    EXPECT_TRUE(popup->waitRoutine);

    // A code sent while one is awaited is ignored: the limit still counts from the first.
    RunFor(6);
    popup->SendCoupon("FOURTH");
    // Together with the 6 seconds above this comes to the limit plus 0.1, measured from THIRD.
    RunFor(UIOption_Account_CouponPopup::kAnswerSeconds - 6 + 0.1);
    EXPECT_TRUE(Sees(CommonUtil::GetSystemStr(20016)));
    EXPECT_FALSE(popup->GetNode().Active());
}

TEST_F(AccountPageTest, APushTabSwitchesTheRegistration) {
    Tap("계정");
    const bool first = Platform::instance->push->RegistersAtStart();
    Tap("GamePush");
    EXPECT_NE(Platform::instance->push->RegistersAtStart(), first);
    Tap("GamePush");
    EXPECT_EQ(Platform::instance->push->RegistersAtStart(), first);
}

}  // namespace
}  // namespace halcyra::test
