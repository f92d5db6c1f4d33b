// The workshop, played by taps from the menu against the sandbox.
#include "engine/ui/label.h"
#include "net/protocol/item_protocol.h"
#include "sandbox/features/inventory.h"
#include "support/game_test.h"
#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/blacksmith/ui_black_smith_enchant.h"

namespace halcyra::test {
namespace {

constexpr int kSword = 14;  // grade 2, of the class the hero plays; enchanted at most to 7
constexpr int kScroll = 13001;
constexpr int kProtection = 13052;
constexpr int64_t kSwordUID = 9001;
constexpr int64_t kSmallStackUID = 9002;
constexpr int64_t kLargeStackUID = 9003;
constexpr int kFirstFreeSlot = 60;

class WorkshopScenario : public GameTest {
protected:
    void EnterWithGear() {
        EnterWorld({.pcClass = 0, .level = 30, .prepare = [](sandbox::Character& character) {
                        int slot = kFirstFreeSlot;
                        const auto give = [&](int64_t uid, int index, int count) {
                            character.items.push_back({.uid = uid, .index = index, .count = count, .slot = slot++});
                            return &character.items.back();
                        };
                        give(kSwordUID, kSword, 1)->enchant = 6;
                        give(kSmallStackUID, kScroll, 1);
                        give(kLargeStackUID, kScroll, 3);
                        give(9004, kProtection, 3);
                    }});
    }

    void OpenWorkshop() {
        Tap("Btn_Menu");
        Tap("Btn_blacksmith");
        WaitUntil([] { return static_cast<bool>(UIBlackSmith_Enchant::instance); }, "the workshop");
    }

    sandbox::Item* ServerItem(int64_t uid) { return sandbox::Inventory::Find(ServerPlayer().character, uid); }

    static bool IsPlaying() { return UIDirectionPageBase::instance && UIDirectionPageBase::instance->ActiveSelf(); }
};

TEST_F(WorkshopScenario, AnEnchantWithTwoStacksAndProtectionPlaysItsDirectionAndShowsItsResult) {
    EnterWithGear();
    OpenWorkshop();
    Tap("Item_9001");
    Tap("Item_9002");
    Tap("Item_9003");
    Tap("Protect");
    EXPECT_TRUE(UIBlackSmith_Enchant::instance->IsUseMaprh);

    // A failure with protection keeps the level; Back and row taps are refused while the direction plays.
    Server().luck = sandbox::Luck::Never;
    Tap("EnchantButton");
    WaitUntil(IsPlaying, "the enchant direction");
    Back();
    Step(2);
    EXPECT_TRUE(UIBlackSmith::instance);
    EXPECT_TRUE(UIBlackSmith::instance->isPlayDirection);
    const size_t listed = UIBlackSmith_Enchant::instance->itemdata_list.size();
    UIBlackSmith_Enchant::instance->ClickRow(UIBlackSmith_Enchant::instance->m_uiSource);
    EXPECT_EQ(UIBlackSmith_Enchant::instance->itemdata_list.size(), listed);
    Tap("Skip");
    WaitFor("강화실패");
    EXPECT_FALSE(UIBlackSmith::instance->isPlayDirection);
    EXPECT_EQ(ServerItem(kSwordUID)->enchant, 6);
    EXPECT_EQ(ServerItem(9004), nullptr);
    // One scroll from each stack, the smaller first.
    EXPECT_EQ(ServerItem(kSmallStackUID), nullptr);
    EXPECT_EQ(ServerItem(kLargeStackUID)->count, 2);
    Tap("확인");

    // The item stays chosen; a success watched to its end reaches the highest level, and the item leaves the list.
    Server().luck = sandbox::Luck::Always;
    Tap("Item_9003");
    Tap("Protect");  // no stones are left: the switch goes off
    Tap("EnchantButton");
    WaitUntil(IsPlaying, "the enchant direction");
    WaitFor("강화성공");
    EXPECT_EQ(LocalPlayer()->itemList.Get(kSwordUID)->itemEnchat_Level, 7);
    EXPECT_FALSE(UIBlackSmith_Enchant::instance->MODE_ENCHANT());
    EXPECT_FALSE(Sees("Item_9001"));
}

}  // namespace
}  // namespace halcyra::test
