// The mailbox window without a server: its rows, their texts and the limit of rows for arriving mail.
#include "ui/screens/social/ui_mail.h"
#include "data/records/player_data.h"
#include "data/records/progress_records.h"
#include "engine/ui/label.h"
#include "support/screen_test.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::test {
namespace {

// The rows word these items differently: gold as a grouped amount, the friend coin as a bare
// count, the material as its name with a count, and a single sword as its name alone.
constexpr int kGold = 14001;
constexpr int kFriendCoin = 14005;
constexpr int kMaterial = 10227;
constexpr int kSword = 13;

class MailWindowTest : public ScreenTest {
protected:
    // Sets no expiry time, which is why the first test expects the epoch as its expiry, read nine
    // hours ahead of UTC.
    Shared<MailData> Mail(int mid, int itemIndex, int count) {
        auto mail = MakeShared<MailData>();
        mail->MID = mid;
        mail->SName = "운영자";
        mail->Msg = "보상";
        mail->ItemIndex = itemIndex;
        mail->ItemNum = count;
        return mail;
    }

    Ref<UIMail> Open() {
        menu->OpenMenu(UI_TYPE::MAIL);
        Step(2);
        return UIMail::instance;
    }
};

TEST_F(MailWindowTest, RowsDescribeTheirAttachmentAndExpiry) {
    // The four mails keep this order in the rows, so the texts below are matched to them by index.
    player->MailList = {Mail(1, kGold, 1500000), Mail(2, kFriendCoin, 20), Mail(3, kMaterial, 5), Mail(4, kSword, 1)};
    const Ref<UIMail> window = Open();
    ASSERT_EQ(window->rows.size(), 4u);
    EXPECT_EQ(window->label_mail_count->Text(), "남은 우편 4개");
    const std::string texts[] = {"1,500,000골드", "20개", "정제된 가이아의 조각 5개", "수련생의 검과 방패"};
    for (size_t i = 0; i < std::size(texts); ++i) EXPECT_EQ(window->rows[i]->MsgLabel->Text(), texts[i]);
    EXPECT_EQ(window->rows[0]->SNameLabel->Text(), "from. 운영자");
    EXPECT_EQ(window->rows[0]->RemainTimeLabel->Text(), "1970/01/01 9:00:00 만료");

    // The record goes from the player's list first, because the handler receives only the id and
    // the count label is expected to match what is left.
    player->DeleteMailData(2);
    window->OnRecvMailDelete(2);
    // No mail has this id, so the call must change nothing: three rows stay, not two.
    window->OnRecvMailDelete(99);
    EXPECT_EQ(window->rows.size(), 3u);
    EXPECT_EQ(window->label_mail_count->Text(), "남은 우편 3개");
}

TEST_F(MailWindowTest, AnArrivingMailGetsARowOnlyWhileFewerThanAHundredAreHeld) {
    // The new mail is in the list before the window hears of it, so it counts towards the limit.
    // The ninety-ninth makes 99, still under a hundred, and gets a row; the next makes 100 and
    // gets none.
    for (int mid = 1; mid <= 98; ++mid) player->MailList.push_back(Mail(mid, kGold, 1));
    const Ref<UIMail> window = Open();
    player->MailList.push_back(Mail(99, kGold, 1));
    window->OnRecvMailInsert(99);
    EXPECT_EQ(window->rows.size(), 99u);
    player->MailList.push_back(Mail(100, kGold, 1));
    window->OnRecvMailInsert(100);
    EXPECT_EQ(window->rows.size(), 99u) << "the hundredth shows when the window opens again";
}

TEST_F(MailWindowTest, AMailAnnouncedAgainRedrawsItsRowRatherThanAddOne) {
    player->MailList = {Mail(1, kGold, 10), Mail(2, kMaterial, 5)};
    const Ref<UIMail> window = Open();
    // A new record takes the old one's place under the same id. The row must therefore read the
    // list again, going from 5 pieces to 7, and not keep the record it was built from.
    player->MailList[1] = Mail(2, kMaterial, 7);
    window->OnRecvMailInsert(2);
    ASSERT_EQ(window->rows.size(), 2u);
    EXPECT_EQ(window->rows[1]->MsgLabel->Text(), "정제된 가이아의 조각 7개");
    EXPECT_EQ(window->label_mail_count->Text(), "남은 우편 2개");
}

}  // namespace
}  // namespace halcyra::test
