// A craft station's requests, byte by byte: what one request may carry, what make-all makes after a make-one that
// was refused, and a refusal's end of the wait; and where the material slots and the make buttons' costs stand. The
// station of the time dungeons has a recipe without a low limit.
#include <algorithm>
#include <span>
#include <utility>

#include "app/halcyra_manager.h"
#include "app/resources/resource_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"
#include "ui/screens/blacksmith/ui_craft_item.h"
#include "ui/screens/dungeons/ui_time_dungeon_craft.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::test {
namespace {

// Two shards and a hide make a transcend stone, for 500 gold; at most 300 in one go.
constexpr int kRecipe = 5;
constexpr int kShards = 10222;
constexpr int kHide = 10301;
// The count, the cost and the number of stacks stand after the frame's head, the sub-code and the recipe.
constexpr size_t kCountAt = 8;
constexpr size_t kStacksAt = 13;

class CraftStation : public WireTest {
protected:
    CraftStation() {
        UseSampleContent();
        player = AddLocalPlayer();
        player->MY_INVENTORY_COUNT = 400;
        menu = Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Menu"))->Get<UIGameMenu>();
        SetGold(1'000'000);
        Step();
    }

    void SetGold(int amount) {
        const auto gold = MakeShared<ItemData>(IMT_GOLD);
        gold->itemCount = amount;
        player->MoneyList = {gold};
    }

    void Own(int64_t uid, int index, int count) {
        const auto item = MakeShared<ItemData>(index);
        item->itemUID = uid;
        item->itemCount = count;
        item->slotNum = static_cast<uint16_t>(uid);
        player->itemList.Set(uid, item);
    }

    void OpenAndChoose() {
        menu->OpenMenu(UI_TYPE::UI_TIMEDUNGEON_CRAFT);
        UITimeDungeonCraft::instance->SetCraftTypeNum(10);
        Step(2);
        const Ref<Node> row = UITimeDungeonCraft::instance->GetNode().FindInTree(Format("{0}", kRecipe));
        ASSERT_TRUE(row);
        row->Get<UICraft_Item>()->OnClickItem();
        peer.TakeReceived();
    }

    Shared<PlayerData> player;
    Ref<UIGameMenu> menu;
};

TEST_F(CraftStation, MakeAllAsksForNoMoreThanItsByteAndItsFrameHold) {
    struct Case {
        const char* name;
        int stacks;
        int count;
    };
    const Case cases[] = {
        {"one large stack of each", 1, 255},
        // Two stacks for each item made.
        {"many small stacks", 100, UICraftStation::kMostStacks / 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        player->itemList.clear();
        for (int i = 0; i < test.stacks; ++i) {
            Own(1000 + i, kShards, test.stacks == 1 ? 600 : 2);
            Own(2000 + i, kHide, test.stacks == 1 ? 300 : 1);
        }
        OpenAndChoose();
        EXPECT_EQ(UITimeDungeonCraft::instance->m_nTotalCreateCnt, test.count);
        UITimeDungeonCraft::instance->RequestCreate_All();
        const Bytes sent = peer.TakeReceived();
        ASSERT_GT(sent.size(), kStacksAt);
        EXPECT_EQ(sent[kCountAt], test.count);
        // The cost is that of the count that is sent.
        EXPECT_EQ(sent[kCountAt + 1] | sent[kCountAt + 2] << 8 | sent[kCountAt + 3] << 16, 500 * test.count);
        EXPECT_EQ(sent[kStacksAt], test.stacks == 1 ? 2 : 2 * test.count);
        menu->CloseMenu(UI_TYPE::UI_TIMEDUNGEON_CRAFT);
        Step(2);
    }
}

TEST_F(CraftStation, MakeAllAfterARefusedMakeOneStillMakesAll) {
    Own(1, kShards, 6);
    Own(2, kHide, 3);
    SetGold(5);
    OpenAndChoose();
    UITimeDungeonCraft::instance->RequestCreate_One();
    EXPECT_TRUE(Sent(""));
    SetGold(10'000);
    UITimeDungeonCraft::instance->RequestCreate_All();
    const Bytes sent = peer.TakeReceived();
    ASSERT_GT(sent.size(), kCountAt);
    EXPECT_EQ(sent[kCountAt], 3);
}

TEST_F(CraftStation, ARefusalEndsTheWaitAndTheNextRequestGoes) {
    Own(1, kShards, 6);
    Own(2, kHide, 3);
    OpenAndChoose();
    UITimeDungeonCraft::instance->RequestCreate_One();
    EXPECT_FALSE(Sent(""));
    EXPECT_TRUE(UITimeDungeonCraft::instance->isDelay);
    Receive(G2C_CRAFT, "02 05000000 00");
    EXPECT_FALSE(UITimeDungeonCraft::instance->isDelay);
    UITimeDungeonCraft::instance->RequestCreate_One();
    EXPECT_FALSE(Sent(""));
}

// However many materials a recipe lists, their slots stand as one group centred under the product, also when a
// recipe with fewer or more materials was shown before.
TEST_F(CraftStation, TheMaterialSlotsStandCentredUnderTheProduct) {
    struct Case {
        int craftType;
        int recipe;
        int materials;
    };
    const Case cases[] = {{10, 6, 3}, {10, kRecipe, 2}, {10, 6, 3}, {12, 8, 1}};
    int openType = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.recipe);
        if (test.craftType != openType && openType != 0) {
            menu->CloseMenu(UI_TYPE::UI_TIMEDUNGEON_CRAFT);
            Step(2);
        }
        if (test.craftType != openType) {
            menu->OpenMenu(UI_TYPE::UI_TIMEDUNGEON_CRAFT);
            UITimeDungeonCraft::instance->SetCraftTypeNum(test.craftType);
            Step(2);
            openType = test.craftType;
        }
        Node& station = UITimeDungeonCraft::instance->GetNode();
        const Ref<Node> row = station.FindInTree(Format("{0}", test.recipe));
        ASSERT_TRUE(row);
        row->Get<UICraft_Item>()->OnClickItem();
        Step();
        const Ref<Node> product = station.FindInTree("Result");
        const Ref<Node> materials = station.FindInTree("Materials");
        ASSERT_TRUE(product && materials);
        float left = 1e9f;
        float right = -1e9f;
        int shown = 0;
        for (Node* slot : materials->Children()) {
            if (!slot->ActiveSelf()) continue;
            const Rect rect = slot->Get<Widget>()->WorldRect();
            left = std::min(left, rect.min.x);
            right = std::max(right, rect.max.x);
            ++shown;
        }
        EXPECT_EQ(shown, test.materials);
        EXPECT_NEAR((left + right) / 2, product->Get<Widget>()->WorldRect().Center().x, 1.0f);
    }
}

// Each make button's cost, the coin and its amount, stands as one group centred under the button's title, for a
// short amount and a long one, and again after another amount was shown.
TEST_F(CraftStation, EachCostStandsCentredUnderItsButtonsTitle) {
    struct Case {
        int shards;
        const char* oneCost;
        const char* allCost;
    };
    const Case cases[] = {{2, "500", "500"}, {600, "500", "127,500"}, {14, "500", "3,500"}, {2, "500", "500"}};
    Own(2, kHide, 300);
    OpenAndChoose();
    Node& station = UITimeDungeonCraft::instance->GetNode();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.allCost);
        Own(1, kShards, test.shards);
        station.FindInTree(Format("{0}", kRecipe))->Get<UICraft_Item>()->OnClickItem();
        Step();
        for (const auto& [button, cost] : {std::pair{"MakeOne", test.oneCost}, std::pair{"MakeAll", test.allCost}}) {
            SCOPED_TRACE(button);
            const Ref<Node> face = station.FindInTree(button);
            ASSERT_TRUE(face && face->Children().size() == 1);
            const std::span<Node* const> lines = face->Children().front()->Children();
            ASSERT_EQ(lines.size(), 2u);
            const Ref<Label> amount = lines[1]->GetInTree<Label>();
            ASSERT_TRUE(amount);
            EXPECT_EQ(amount->Text(), cost);
            float left = 1e9f;
            float right = -1e9f;
            for (Node* part : lines[1]->Children()) {
                const Rect rect = part->Get<Widget>()->WorldRect();
                left = std::min(left, rect.min.x);
                right = std::max(right, rect.max.x);
            }
            EXPECT_NEAR((left + right) / 2, lines[0]->Get<Widget>()->WorldRect().Center().x, 1.0f);
            EXPECT_NEAR(lines[0]->Get<Widget>()->WorldRect().Center().x, face->Get<Widget>()->WorldRect().Center().x,
                        1.0f);
        }
    }
}

// A list that falls short of its well by less than a row shares the room out, so that its last row ends at the
// well's edge; a short list keeps the rows' own height, also in rows that a longer list stretched before. Each count
// lies on a foot, and only a listed material has one. The chosen row is lit over the whole of its card, however tall.
TEST_F(CraftStation, RowsThatNearlyFillTheListEndAtItsEdgeAndEachCountHasAFoot) {
    struct Case {
        int craftType;
        bool fills;
        int feetOfFirstRow;
    };
    menu->OpenMenu(UI_TYPE::UI_TIMEDUNGEON_CRAFT);
    Step(2);
    float ownHeight = 0;
    for (const Case test : {Case{12, false, 1}, Case{10, true, 2}, Case{12, false, 1}}) {
        SCOPED_TRACE(test.craftType);
        UITimeDungeonCraft::instance->SetCraftTypeNum(test.craftType);
        Step(2);
        std::vector<Ref<Widget>> rows;
        for (const Ref<UICraft_Item>& row : UITimeDungeonCraft::instance->GetNode().GetAllInTree<UICraft_Item>()) {
            if (row->GetNode().Active()) rows.push_back(row->GetNode().Get<Widget>());
        }
        ASSERT_FALSE(rows.empty());
        if (ownHeight == 0) ownHeight = rows.front()->Height();
        const Rect list = rows.front()->GetNode().Parent()->Get<Widget>()->WorldRect();
        const float bottom = rows.back()->WorldRect().min.y;
        if (test.fills) {
            EXPECT_NEAR(bottom, list.min.y, 4.0f);
            EXPECT_GT(rows.front()->Height(), ownHeight);
        } else {
            EXPECT_GT(bottom - list.min.y, ownHeight);
            for (const Ref<Widget>& row : rows) EXPECT_EQ(row->Height(), ownHeight);
        }
        // The feet under the counts, apart from those ("Foot") that the material icons have under their own figures.
        int feet = 0;
        for (const Ref<Sprite>& sprite : rows.front()->GetNode().GetAllInTree<Sprite>()) {
            const Node& node = sprite->GetNode();
            feet += node.Active() && sprite->SpriteName() == "slot_foot" && node.Name() != "Foot";
        }
        EXPECT_EQ(feet, test.feetOfFirstRow);
        rows.back()->Get<UICraft_Item>()->OnClickItem();
        int lit = 0;
        for (const Ref<Widget>& row : rows) {
            const Ref<Node> check = row->GetNode().FindInTree("Check");
            if (!check || !check->Active()) continue;
            ++lit;
            const Rect card = row->WorldRect();
            const Rect light = check->Get<Widget>()->WorldRect();
            EXPECT_NEAR(light.min.x, card.min.x, 0.5f);
            EXPECT_NEAR(light.max.x, card.max.x, 0.5f);
            EXPECT_NEAR(light.min.y, card.min.y, 0.5f);
            EXPECT_NEAR(light.max.y, card.max.y, 0.5f);
        }
        EXPECT_EQ(lit, 1);
    }
}

// A make-one whose stacks do not fit one frame is never sent, and the station does not wait for its answer.
TEST_F(CraftStation, AMakeOneThatDoesNotFitItsFrameLeavesNoWait) {
    auto& recipe = const_cast<TXGameTable::XML_Craft_Data&>(*GetTable<TXGameTable::XML_Craft_Table>()->Find(kRecipe));
    recipe.material_item_num[0] = UICraftStation::kMostStacks + 1;
    for (int i = 0; i <= UICraftStation::kMostStacks; ++i) Own(1000 + i, kShards, 1);
    Own(2, kHide, 3);
    OpenAndChoose();
    UITimeDungeonCraft::instance->RequestCreate_One();
    EXPECT_TRUE(Sent(""));
    EXPECT_FALSE(UITimeDungeonCraft::instance->isDelay);
}

// A station hears only the answer to its own request: an answer to another screen's, such as the reward centre's
// exchange, leaves it no answer for the request it has yet to send.
TEST_F(CraftStation, AnAnswerThatItDidNotAskForLeavesTheNextWaitAsItIs) {
    Own(1, kShards, 6);
    Own(2, kHide, 3);
    OpenAndChoose();
    Receive(G2C_CRAFT, "00 05000000 01");
    EXPECT_FALSE(UITimeDungeonCraft::instance->isRecv);
    UITimeDungeonCraft::instance->RequestCreate_One();
    EXPECT_FALSE(Sent(""));
    Step(300);
    EXPECT_TRUE(UITimeDungeonCraft::instance->isDelay);
    Receive(G2C_CRAFT, "00 05000000 01");
    Step(2);
    EXPECT_FALSE(UITimeDungeonCraft::instance->isDelay);
}

}  // namespace
}  // namespace halcyra::test
