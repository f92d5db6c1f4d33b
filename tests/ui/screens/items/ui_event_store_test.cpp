// The festival store tells the days of its sale.
#include <gtest/gtest.h>

#include <string>

#include "app/halcyra_manager.h"
#include "engine/ui/label.h"
#include "support/screen_test.h"
#include "ui/screens/items/ui_event_store.h"
#include "world/shop/shop_manager.h"

namespace halcyra::test {
namespace {

// Sets the server's clock to chosen moments around the sample sale, opens the festival store at
// each and compares its two labels. The clock is set before the store opens, except in the last
// step, where it runs on under an open store.
class EventStore : public ScreenTest {
protected:
    // Moves the server's clock to that moment.
    void ServerTimeIs(const DateTime& moment) {
        // The old gap is cleared first because ServerNow is read for the new one; otherwise a
        // second call would measure from an already shifted clock.
        game->TimeGap = 0;
        game->TimeGap = (moment - ShopManager::ServerNow()).TotalSeconds();
    }

    Ref<UIEventStore> Open() {
        menu->OpenMenu(UI_TYPE::UIEVENT_STORE);
        Step(2);
        return UIEventStore::instance;
    }
};

struct Moment {
    DateTime now;
    const char* left;
};

// The sample sale runs from the 9th to the end of the 22nd.
TEST_F(EventStore, TheBannerShowsTheSalesDaysAndWhatIsLeftOfThemAsTheClockRuns) {
    // The moments lie on both sides of each limit: midnight opening the 9th already counts as on
    // sale, and midnight opening the 23rd as ended. Under a day, hours and minutes replace days
    // and hours.
    const Moment moments[] = {
        {DateTime(2025, 6, 8, 23, 59), "판매 시작 전"},
        {DateTime(2025, 6, 9), "종료까지 14일 0시간"},
        {DateTime(2025, 6, 11, 12, 0), "종료까지 11일 12시간"},
        {DateTime(2025, 6, 22, 21, 30), "종료까지 2시간 30분"},
        {DateTime(2025, 6, 23), "판매 종료"},
    };
    for (const Moment& moment : moments) {
        ServerTimeIs(moment.now);
        const Ref<UIEventStore> store = Open();
        ASSERT_TRUE(store);
        EXPECT_EQ(store->periodLabel->Text(), "2025/06/09 ~ 2025/06/22");
        EXPECT_EQ(store->timeLeftLabel->Text(), moment.left) << moment.now.ToString();
        menu->Close_Window();
        Step(2);
    }

    ServerTimeIs(DateTime(2025, 6, 22, 23, 59));
    const Ref<UIEventStore> store = Open();
    EXPECT_EQ(store->timeLeftLabel->Text(), "종료까지 0시간 1분");
    // One second more than the minute left, with no reopening in between.
    Wait(61);
    EXPECT_EQ(store->timeLeftLabel->Text(), "판매 종료") << "the open store follows the clock";
}

}  // namespace
}  // namespace halcyra::test
