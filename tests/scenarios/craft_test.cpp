// Crafting from the menu's craft screen and at a time dungeon's station, played by taps against the sandbox.
#include "sandbox/features/craft.h"
#include "data/records/player_data.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/system_guides.h"
#include "sandbox/features/workshop.h"
#include "support/game_test.h"
#include "ui/screens/blacksmith/ui_craft_item.h"
#include "ui/screens/blacksmith/ui_item_craft.h"
#include "ui/screens/dungeons/ui_time_dungeon_craft.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::test {
namespace {

constexpr int kShards = 10222;
constexpr int kCobwebs = 10302;
constexpr int kScroll = 13001;
constexpr int kHide = 10301;
constexpr int kTranscendStone = 13050;
constexpr int kFirstFreeSlot = 60;
constexpr int kScrollRecipe = 3;

class CraftScenario : public GameTest {
protected:
    CraftScenario() { Server().Get<sandbox::Workshop>().givesKit = false; }

    void EnterWith(std::vector<sandbox::Item> items) {
        EnterWorld({.pcClass = 0, .level = 30, .prepare = [items](sandbox::Character& character) {
                        // Their guides were seen long ago: no tutorial stands over the screens.
                        for (const int guide : {9}) sandbox::GiveGuide(character, guide, sandbox::kGuideRewarded);
                        int slot = kFirstFreeSlot;
                        for (sandbox::Item item : items) {
                            item.slot = slot++;
                            character.items.push_back(item);
                        }
                    }});
    }

    bool Warned(std::string_view text) {
        if (!Sees(text)) return false;
        WaitUntil([&] { return !Sees(text); }, "the end of the warning", 3);
        return true;
    }

    // The row itself: once a recipe is shown, its product's name also stands in the detail.
    void TapRecipe(int index) {
        for (const Ref<UICraft_Item>& row : UIItemCraft::instance->uilist) {
            if (row->craft_index == index) return Tap(row->GetNode());
        }
        FAIL() << "no row shows recipe " << index;
    }

    int Owned(int index) { return sandbox::Inventory::Count(ServerPlayer().character, index); }

    // The result closes, and the screen shows the recipe again with what is left.
    void TakeResult(std::string_view text) {
        WaitFor(text);
        Tap("확인");
    }
};

TEST_F(CraftScenario, OneAndThenAllAreMadeAndEachShortageHasItsWarning) {
    // Ten shards and two cobwebs make a weapon scroll, for 1,000 gold.
    EnterWith({{.uid = 9601, .index = kShards, .count = 25}, {.uid = 9602, .index = kCobwebs, .count = 5}});
    const int gold = Owned(sandbox::kGold);
    const int scrolls = Owned(kScroll);
    Tap("Btn_Menu");
    Tap("Btn_itemCraft");
    WaitUntil([] { return static_cast<bool>(UIItemCraft::instance); }, "the craft screen");
    Tap("무기 강화 주문서");
    EXPECT_TRUE(Sees("(25/10)"));
    EXPECT_TRUE(Sees("(5/2)"));
    // Each material is named under its slot.
    EXPECT_TRUE(Sees("거친 가이아의 조각"));
    EXPECT_TRUE(Sees("거미줄 뭉치"));
    EXPECT_TRUE(Sees("2개 /모두 제작 한도 : 10개"));

    Tap("MakeOne");
    TakeResult("무기 강화 주문서을 1개 획득하였습니다.");
    EXPECT_EQ(Owned(kShards), 15);
    EXPECT_EQ(Owned(kCobwebs), 3);
    // The counts follow, in the detail and in the row.
    EXPECT_TRUE(Sees("(15/10)"));
    EXPECT_TRUE(Sees("1개 /모두 제작 한도 : 10개"));
    EXPECT_TRUE(Sees("15 / 10"));

    Tap("MakeAll");
    TakeResult("무기 강화 주문서을 1개 획득하였습니다.");
    EXPECT_EQ(Owned(kScroll), scrolls + 2);
    EXPECT_EQ(Owned(sandbox::kGold), gold - 2000);
    Tap("MakeAll");
    EXPECT_TRUE(Warned("필요한 아이템이나 재료가 부족합니다."));
    Tap("MakeOne");
    EXPECT_TRUE(Warned("필요한 아이템이나 재료가 부족합니다."));

    // Without the gold, and then with a full bag.
    Server().Get<sandbox::Inventory>().Give(ServerPlayer(), kShards, 10);
    Server().Get<sandbox::Inventory>().Give(ServerPlayer(), kCobwebs, 2);
    Server().Get<sandbox::Inventory>().Take(ServerPlayer(), sandbox::kGold, Owned(sandbox::kGold) - 10);
    Step(5);
    Tap("Tabs/3");
    Tap("Tabs/2");
    TapRecipe(kScrollRecipe);
    Tap("MakeOne");
    EXPECT_TRUE(Warned("골드가 부족합니다."));
    LocalPlayer()->MY_INVENTORY_COUNT = static_cast<int>(LocalPlayer()->itemList.size());
    Tap("MakeOne");
    EXPECT_TRUE(Warned("가방에 빈 칸이 부족합니다."));
}

// The guide's step on the recipes speaks from the work panel's top corner: its tail crosses the panel's frame and
// stands plainly beyond it, not with its tip on the frame, which would read as part of the tail's outline.
TEST_F(CraftScenario, TheGuidesTailStandsClearOfTheWorkPanelsFrame) {
    EnterWorld({.pcClass = 0, .level = 30});
    Tap("Btn_Menu");
    Tap("Btn_itemCraft");
    WaitUntil([] { return static_cast<bool>(UITutorialBase::instance); }, "the craft guide", 10);
    Tap("확인");
    Step(30);
    TapAt({620, 40});
    Step(30);
    const Ref<UITutorialBase> guide = UITutorialBase::instance;
    ASSERT_EQ(guide->currStep, 1);
    const Node& tail = guide->textBox->tail->GetNode();
    ASSERT_TRUE(tail.Active());
    const Vec2 tip =
        Vec2(tail.Position()) + Vec2(tail.Rotation() * Vec3{0, -1, 0}) * (guide->textBox->tail->Size().y / 2);
    const Rect work = UIItemCraft::instance->GetNode().FindInTree("Work")->Get<Widget>()->WorldRect();
    EXPECT_GE(std::min(std::abs(tip.x - work.min.x), std::abs(tip.y - work.max.y)), 5)
        << "the tip at " << tip.x << ", " << tip.y << "; the panel's corner at " << work.min.x << ", " << work.max.y;
}

TEST_F(CraftScenario, ARefusedCraftEndsTheWaitWithTheWarningItsCodeNames) {
    EnterWith({{.uid = 9611, .index = kShards, .count = 10}, {.uid = 9612, .index = kCobwebs, .count = 2}});
    Tap("Btn_Menu");
    Tap("Btn_itemCraft");
    WaitUntil([] { return static_cast<bool>(UIItemCraft::instance); }, "the craft screen");
    Tap("무기 강화 주문서");
    Server().Get<sandbox::Craft>().refusal = CRR_NO_GOLD;
    Tap("MakeOne");
    WaitFor("골드가 부족합니다.");
    EXPECT_FALSE(UIItemCraft::instance->isDelay);
    EXPECT_EQ(Owned(kShards), 10);
    WaitUntil([&] { return !Sees("골드가 부족합니다."); }, "the end of the warning", 3);
    Tap("MakeOne");
    TakeResult("무기 강화 주문서을 1개 획득하였습니다.");
}

TEST_F(CraftScenario, TheStationOfATimeDungeonTakesSplitStacksInTheBagsOrder) {
    // Two shards and one hide make a transcend stone.
    EnterWith({{.uid = 9621, .index = kShards, .count = 3},
               {.uid = 9622, .index = kShards, .count = 4},
               {.uid = 9623, .index = kHide, .count = 2},
               {.uid = 9624, .index = kHide, .count = 9, .bits = IB_LOCKED}});
    UIGameMenu::instance->OpenMenu(UI_TYPE::UI_TIMEDUNGEON_CRAFT);
    WaitUntil([] { return static_cast<bool>(UITimeDungeonCraft::instance); }, "the craft station");
    UITimeDungeonCraft::instance->SetCraftTypeNum(10);
    Step(2);
    Tap("초월석");
    EXPECT_TRUE(Sees("(7/2)"));
    EXPECT_TRUE(Sees("(2/1)"));
    EXPECT_TRUE(Sees("2개 /모두 제작 한도 : 300개"));
    Tap("MakeAll");
    TakeResult("초월석을 2개 획득하였습니다.");
    // Three from the first stack and one from the second; the locked hides stay.
    EXPECT_EQ(sandbox::Inventory::Find(ServerPlayer().character, 9621), nullptr);
    EXPECT_EQ(sandbox::Inventory::Find(ServerPlayer().character, 9622)->count, 3);
    EXPECT_EQ(sandbox::Inventory::Find(ServerPlayer().character, 9623), nullptr);
    EXPECT_EQ(sandbox::Inventory::Find(ServerPlayer().character, 9624)->count, 9);
    EXPECT_EQ(Owned(kTranscendStone), 2);
    EXPECT_TRUE(Sees("(3/2)"));
    EXPECT_TRUE(Sees("(0/1)"));
}

}  // namespace
}  // namespace halcyra::test
