// Chat, friends and mail, played by taps and typing against the sandbox's scripted players.
#include "data/records/player_data.h"
#include "data/records/progress_records.h"
#include "engine/ui/label.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/mail.h"
#include "support/game_test.h"
#include "ui/screens/social/ui_mail.h"
#include "world/object_manager.h"

namespace halcyra::test {
namespace {

constexpr int kHeroEssence = 10227;
constexpr int kGold = 14001;
constexpr int kTrainingSword = 13;

class SocialScenario : public GameTest {
protected:
    void SetUp() override { EnterWorld({.level = 30}); }

    sandbox::Player& Scripted(const std::string& name) { return Server().AddScriptedPlayer(name); }

    void Post(const std::string& text, int itemIndex, int count) {
        Server().Get<sandbox::Mail>().Post(ServerPlayer().character, Scripted("달그림자").character, text, itemIndex,
                                           count);
        Step(3);
    }

    int Owned(int index) { return sandbox::Inventory::Count(ServerPlayer().character, index); }

    void FillTheBag() {
        auto& inventory = Server().Get<sandbox::Inventory>();
        while (inventory.FreeSlot(ServerPlayer().character) != 0) inventory.Give(ServerPlayer(), kTrainingSword);
        Step(3);
    }

    size_t MailsHeld() { return LocalPlayer()->MailList.size(); }

    // The receive button of the row that describes its attachment so.
    void TakeFromRowOf(std::string_view attachment) {
        for (const Ref<UIMail_Item>& row : UIMail::instance->rows) {
            if (row->MsgLabel->Text() == attachment) return Tap(row->GetNode().Find("Btn_Recv"));
        }
        FAIL() << "no row holds " << attachment;
    }
};

TEST_F(SocialScenario, MailIsReceivedAndItsAttachmentTaken) {
    Post("선물입니다", kHeroEssence, 3);
    Post("골드 선물", kGold, 1500000);
    ASSERT_EQ(MailsHeld(), 2u);

    Tap("Btn_mail");
    WaitFor("남은 우편 2개");
    EXPECT_TRUE(Sees("from. 달그림자"));
    EXPECT_TRUE(Sees("영웅의 정수 3개"));
    EXPECT_TRUE(Sees("1,500,000골드"));

    TakeFromRowOf("영웅의 정수 3개");
    WaitFor("남은 우편 1개");
    EXPECT_EQ(Owned(kHeroEssence), 3);
    EXPECT_EQ(MailsHeld(), 1u);
    EXPECT_FALSE(Sees("영웅의 정수 3개"));
}

TEST_F(SocialScenario, AFullBagRefusesAnItemButNotMoney) {
    Post("선물입니다", kHeroEssence, 3);
    FillTheBag();
    Tap("Btn_mail");
    WaitFor("남은 우편 1개");
    Tap("Btn_Recv");
    WaitFor("가방에 빈 칸이 부족합니다.");
    Step(5);
    EXPECT_EQ(MailsHeld(), 1u) << "the mail stays";
    EXPECT_TRUE(Sees("남은 우편 1개"));
    EXPECT_EQ(Owned(kHeroEssence), 0);

    // Taking everything is the server's to refuse: it says that nothing fitted.
    Post("골드 선물", kGold, 500);
    WaitFor("남은 우편 2개");
    const int64_t goldBefore = Owned(kGold);
    Tap("모두 받기");
    WaitFor("남은 우편 1개");
    EXPECT_EQ(Owned(kGold), goldBefore + 500);
    EXPECT_EQ(MailsHeld(), 1u);
}

}  // namespace
}  // namespace halcyra::test
