// The bag, the item pages and the wardrobe, played by taps.
#include <gmock/gmock.h>

#include "data/tables/game_data_table.h"
#include "data/tables/store_table.h"
#include "data/util/battle_points.h"
#include "data/util/item_kinds.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh.h"
#include "engine/render/static_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/model_view.h"
#include "engine/ui/sprite.h"
#include "net/protocol/item_protocol.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/combat.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/monsters.h"
#include "support/core/paths.h"
#include "support/figure_points.h"
#include "support/game_test.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/screens/items/bag/auto_equip.h"
#include "ui/screens/items/bag/ui_inven_sell_item.h"
#include "ui/screens/items/pages/item_page.h"
#include "ui/screens/items/pages/ui_inventory_info_page.h"
#include "ui/screens/items/pages/ui_item_info_source.h"
#include "ui/screens/items/ui_costume.h"
#include "ui/screens/items/ui_inventory.h"
#include "world/my_character.h"

namespace halcyra::test {
namespace {

constexpr int kLancer = 1;
constexpr int kWolf = 104;
constexpr int kWolfChest = 112;
constexpr int kWolfBoots = 132;
constexpr int kStartingRing = 171;
constexpr int kPotion = 15001;
constexpr int kEnchantScroll = 13001;
constexpr int kGeneralTab = 3;
constexpr int kBodyCostume = 502;
constexpr int kBodyCostumeGoods = 1603;
constexpr int kSoldiersSpear = 38;

sandbox::Player& ServerPlayerOf(Driver& game) {
    return *game.Servers().game.sessions.ClientPlayer();
}

sandbox::Inventory& ServerBag(Driver& game) {
    return game.Servers().game.Get<sandbox::Inventory>();
}

Shared<ItemData> Owned(int index) {
    for (const auto& [uid, item] : LocalPlayer()->itemList) {
        if (item->index() == index) return item;
    }
    return nullptr;
}

// Where the bag lists it now.
Ref<UIInventoryItem> Listed(int index) {
    for (const Ref<UIInventoryItem>& slot : UIInventory::instance->_uiitemList) {
        if (slot->data && slot->data->index() == index) return slot;
    }
    throw Error(Format("the bag lists no item {0}", index));
}

Ref<UIInventoryItem> SlotOf(const Node& screen, int64_t itemUID) {
    for (const Ref<UIInventoryItem>& slot : screen.GetAllInTree<UIInventoryItem>()) {
        if (slot->itemuid == itemUID) return slot;
    }
    throw Error(Format("no slot shows item {0}", itemUID));
}

void OpenBag(Driver& game) {
    game.Tap("Btn_inventory");
    game.WaitUntil([] { return static_cast<bool>(UIInventory::instance); }, "the bag");
    if (game.Sees("가방 안내")) game.Tap("확인");
}

std::vector<int> GradesListed() {
    std::vector<int> grades;
    for (const Shared<ItemData>& item : UIInventory::instance->CurrentItemList) grades.push_back(item->grade);
    return grades;
}

bool IsWorn(int index, int slot) {
    return std::ranges::any_of(LocalPlayer()->activeItemList, [&](const Shared<ItemData>& item) {
        return item->index() == index && item->slotNum == slot;
    });
}

// The rectangle around what the bag's figure draws, in the window, over a few seconds of its standing: the weapon
// swings as it stands.
Rect FigureDrawing(Player& game) {
    const Ref<ModelView> view = UIInventory::instance->GetNode().FindInTree("ModelView")->Get<ModelView>();
    Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (int moment = 0; moment < 30; ++moment) {
        game.Wait(0.1);
        const Camera& camera = *view->camera;
        const Rect shown = view->WorldRect();
        const auto add = [&](Vec3 world) {
            const Vec2 share = Vec2(camera.WorldToScreen(world)) / Vec2(camera.PixelSize());
            drawn = drawn.Union({shown.At(share), shown.At(share)});
        };
        const Ref<Node> figure = UIInventory::instance->charObj;
        ForEachDrawnPoint(*figure, add);
    }
    return drawn;
}

// Nothing of the figure lies over a slot of either column, nor is cut off by the edges of its view.
void ExpectFigureBetweenTheColumns(Player& game) {
    const Ref<Node> equipment = UIInventory::instance->GetNode().FindInTree("Equipment");
    const Rect view = equipment->Find("ModelView")->Get<Widget>()->WorldRect();
    const float left = equipment->Find("Weapon")->Get<Widget>()->WorldRect().max.x;
    const float right = equipment->Find("Necklace")->Get<Widget>()->WorldRect().min.x;
    const Rect drawn = FigureDrawing(game);
    EXPECT_GT(drawn.min.x, std::max(left, view.min.x));
    EXPECT_LT(drawn.max.x, std::min(right, view.max.x));
    EXPECT_GT(drawn.min.y, view.min.y);
    EXPECT_LT(drawn.max.y, view.max.y);
    // Not a speck either: the figure stands about as tall as half the column.
    EXPECT_GT(drawn.Size().y, view.Size().y * 0.45f);
}

// Turns the bag's figure by dragging across it, as the player does: a drag across the whole window turns it 500
// degrees.
void TurnFigure(Player& game, float degrees) {
    const Vec2 from = UIInventory::instance->GetNode().FindInTree("ModelView")->Get<Widget>()->WorldRect().Center();
    game.Drag(from, from - Vec2(degrees / 500 * Canvas::Area().Size().x, 0));
}

class ItemScenario : public GameTest {
protected:
    void EnterTown() {
        EnterWorld({.pcClass = kLancer, .level = 30});
        OpenBag(*this);
    }

    void ChooseTab(int tab) { Tap(Format("itemTab/{0}", tab)); }
};

TEST(ItemScenarios, LootIsSortedWornAndComparedAndTheSortOutlivesARestart) {
    const TempDir folder;
    std::optional<Driver> game(std::in_place, DriverOptions{.dataDir = folder.Path(), .skipPatch = true});
    const Hero hero{.pcClass = kLancer, .level = 30};
    EnterWorld(*game, hero);

    // A wolf falls to the player, and what it leaves comes into the bag.
    sandbox::GameServer& server = game->Servers().game;
    server.luck = sandbox::Luck::Always;
    server.Get<sandbox::Monsters>().areFrozen = true;
    sandbox::Player& player = ServerPlayerOf(*game);
    sandbox::Npc& wolf = server.world.Spawn(kWolf, player.zone, player.position + Vec3{2, 0, 0});
    game->Step(5);
    server.Get<sandbox::Combat>().Kill(wolf, &player);
    game->WaitUntil([] { return Owned(kWolfChest) && Owned(kWolfBoots); }, "the wolf's armour");
    EXPECT_TRUE(Owned(kWolfChest)->IsNewItem);
    ServerBag(*game).Give(player, 172);
    ServerBag(*game).Give(player, 173);
    game->Step(3);

    OpenBag(*game);
    EXPECT_TRUE(game->Sees("itemTab/1/new")) << "the armour tab has news";
    game->Tap("itemTab/1");
    EXPECT_FALSE(game->Sees("itemTab/1/new"));
    EXPECT_NO_THROW(Listed(kWolfChest));

    // The general tab, lowest grade first.
    game->Tap(Format("itemTab/{0}", kGeneralTab));
    game->Tap("정렬");
    game->Tap("등급");
    game->Tap("낮은 순");
    game->Tap("확인");
    const std::vector<int> sorted = GradesListed();
    EXPECT_TRUE(std::ranges::is_sorted(sorted)) << testing::PrintToString(sorted);
    EXPECT_LT(sorted.front(), sorted.back());

    // Auto-equip asks about binding, then wears the best of each kind.
    const uint64_t battlePoint = CommonUtil::GetPlayerBattlePoint();
    const int defence = LocalObject()->status.physical_ac();
    game->Tap("itemTab/1");
    game->Tap("자동 장착");
    game->WaitFor("귀속 알림", 1);
    game->Tap("YES_Btn");
    game->WaitUntil([] { return IsWorn(kWolfChest, SN_CHEST) && IsWorn(kWolfBoots, SN_BOOTS); }, "the new armour", 3);
    game->WaitUntil([&] { return CommonUtil::GetPlayerBattlePoint() > battlePoint; }, "a higher battle point", 3);
    EXPECT_GT(LocalObject()->status.physical_ac(), defence);
    EXPECT_TRUE(IsWorn(173, SN_RING) || IsWorn(173, SN_RING_2));
    EXPECT_TRUE(IsWorn(172, SN_RING) || IsWorn(172, SN_RING_2));
    EXPECT_FALSE(Owned(kStartingRing)->IsWorn()) << "two rings at most";
    EXPECT_TRUE(IsBound(*Owned(kWolfChest)));
    EXPECT_TRUE(game->Sees(Format("{0:n0}", CommonUtil::GetPlayerBattlePoint())));
    const auto* body = server.sessions.ClientPlayer();
    EXPECT_THAT(body->character.WornItems(), testing::Contains(testing::Field(&sandbox::Item::index, kWolfChest)));

    // The worn chest beside the old one.
    game->Tap("Equipment/Chest/Worn/UIInventoryItem");
    game->Tap(Listed(111)->GetNode());
    EXPECT_TRUE(UIInventory::instance->itemInfoSource->IsShowing(Owned(kWolfChest)->itemUID));
    EXPECT_TRUE(UIInventory::instance->itemInfoPage->IsShowing(Owned(111)->itemUID));

    game.reset();
    game.emplace(DriverOptions{.dataDir = folder.Path(), .skipPatch = true});
    EnterWorld(*game, hero);
    OpenBag(*game);
    game->Tap(Format("itemTab/{0}", kGeneralTab));
    EXPECT_EQ(GradesListed(), sorted);
}

TEST_F(ItemScenario, ALockedItemStaysTheRestSellsAndTheBagGrows) {
    EnterWorld({.pcClass = kLancer, .level = 30});
    sandbox::Inventory& bag = Server().Get<sandbox::Inventory>();
    for (const int ring : {171, 171, 172}) bag.Give(ServerPlayer(), ring);
    Step(3);
    OpenBag(*this);

    // The first ring is locked, from its page.
    ChooseTab(2);
    const Ref<UIInventoryItem> locked = Listed(kStartingRing);
    const int64_t lockedUID = locked->itemuid;
    Tap(locked->GetNode());
    Step();
    // Only the cell of the ring on the page is framed, so that the player sees which of the like rings it is.
    for (const Ref<UIInventoryItem>& slot : UIInventory::instance->_uiitemList) {
        EXPECT_EQ(slot->IsPicked(), slot == locked) << slot->data->item_name;
    }
    Tap("Lock");
    WaitUntil([&] { return FindOwnedItem(lockedUID)->IsLocked(); }, "the lock", 2);
    EXPECT_EQ(Find("Lock")->Get<Sprite>()->SpriteName(), "icon_lock2");
    Tap("Buttons/Sell");
    WaitFor("잠긴 아이템입니다", 1);
    WaitUntil([&] { return !Sees("잠긴 아이템입니다"); }, "the end of the warning", 3);
    Tap("ItemPage/Btn_Close");
    Step();
    EXPECT_FALSE(locked->IsPicked()) << "nor once the page has closed";

    // Selling by grade takes the other grade-1 rings, never the locked or the worn ones.
    const uint64_t gold = LocalPlayer()->GetMyMoney(IMT_GOLD);
    Tap("일괄 판매");
    Tap("RankN");
    Tap("판매");
    WaitUntil([&] { return LocalPlayer()->GetMyMoney(IMT_GOLD) > gold; }, "the proceeds", 3);
    EXPECT_TRUE(FindOwnedItem(lockedUID));
    EXPECT_EQ(std::ranges::count_if(LocalPlayer()->itemList.Values(),
                                    [](const Shared<ItemData>& item) { return item->index() == kStartingRing; }),
              1);
    EXPECT_TRUE(Owned(172));

    // Half of a stack of potions.
    Wait(2);
    ChooseTab(kGeneralTab);
    const Shared<ItemData> potions = Owned(kPotion);
    const int stack = potions->itemCount;
    Tap(Listed(kPotion)->GetNode());
    Tap("Buttons/Sell");
    ASSERT_EQ(stack, 50);
    for (const char* button : {"최소", "+10", "+10", "+1", "+1", "+1", "+1", "+1"}) Tap(button);
    EXPECT_EQ(Find("Count")->Get<Input>()->Text(), "25");
    Tap("판매");
    WaitUntil([&] { return potions->itemCount == stack - stack / 2; }, "half of the stack sold", 3);

    // The bag's button buys the usual number of slots for red diamonds.
    const int size = LocalPlayer()->MY_INVENTORY_COUNT;
    const uint64_t diamonds = LocalPlayer()->GetMyMoney(IMT_DIAMOND_RED);
    Tap("Extend");
    WaitFor("UIMessageBox_Money", 1);
    Tap("YES_Btn");
    const int step = HalcyraManager::instance->gameData.inventory_expand_count;
    WaitUntil([&] { return LocalPlayer()->MY_INVENTORY_COUNT == size + step; }, "a larger bag", 3);
    EXPECT_LT(LocalPlayer()->GetMyMoney(IMT_DIAMOND_RED), diamonds);
    EXPECT_TRUE(Sees(Format("/ {0}", size + step)));
}

// The field takes digits only, but its handler is open to every caller.
TEST_F(ItemScenario, ACountBelowZeroIsRefusedAndOneAboveTheStackSellsTheStack) {
    EnterTown();
    ChooseTab(kGeneralTab);
    const Shared<ItemData> scrolls = Owned(kEnchantScroll);
    const int stack = scrolls->itemCount;
    Tap(Listed(kEnchantScroll)->GetNode());
    Tap("Buttons/Sell");
    const Ref<UIInvenSellItem> popup = UIInventory::instance->GetNode().GetInTree<UIInvenSellItem>();
    popup->OnChangeCount("-5");
    EXPECT_EQ(Find("Count")->Get<Input>()->Text(), "0");
    // A sale of none is answered and the box stays open for another count.
    Tap("판매");
    WaitFor("판매할 수량을 정해 주세요.", 1);
    Wait(1);
    EXPECT_TRUE(popup->ActiveSelf());
    EXPECT_EQ(scrolls->itemCount, stack);
    EXPECT_EQ(sandbox::Inventory::Find(Server().sessions.ClientPlayer()->character, scrolls->itemUID)->count, stack);

    popup->OnChangeCount(std::to_string(stack + 100));
    EXPECT_EQ(Find("Count")->Get<Input>()->Text(), std::to_string(stack));
    Tap("판매");
    WaitUntil([&] { return !FindOwnedItem(scrolls->itemUID); }, "the whole stack sold", 3);
}

TEST_F(ItemScenario, ACostumeIsTriedOnWornAndHidden) {
    EnterWorld({.pcClass = kLancer, .level = 30});
    Tap("Btn_Menu");
    Tap("코스튬");
    WaitUntil([] { return static_cast<bool>(UICostume::instance); }, "the wardrobe");

    // The store tab sells the costumes of the player's class, and marks the one already owned.
    Tap("코스튬 상점");
    EXPECT_TRUE(Sees("랜서 축제 의상"));
    EXPECT_FALSE(Sees("거너 축제 의상"));
    EXPECT_TRUE(Sees("보유중"));
    Tap("옷장");

    // A costume of the store on the figure, with its stats, and the figure as it was again. The goods rows of the
    // store tab call this when tapped.
    XML_Store_Goods goods;
    goods.store_type = 3;
    XML_Store_Item costume;
    costume.item_index = kBodyCostume;
    goods.item_list.emplace_back().item.push_back(costume);
    UICostume::instance->PreViewCostume(&goods);
    EXPECT_TRUE(Sees("Stats")) << "its stats";
    EXPECT_TRUE(Sees("최대HP"));
    EXPECT_TRUE(Sees("200"));
    Tap("되돌리기");
    EXPECT_FALSE(Sees("Stats"));
    goods.item_list[0].item[0].item_index = kPotion;
    UICostume::instance->PreViewCostume(&goods);
    EXPECT_FALSE(Sees("Stats")) << "only costumes are tried on";

    // The owned weapon costume, worn from its page.
    int64_t uid = 0;
    for (const auto& [owned, item] : LocalPlayer()->itemList) {
        if (IsWeaponCostume(*item)) uid = owned;
    }
    ASSERT_NE(uid, 0);
    // The figure has the fitting room to itself until a costume's page opens there beside it, clear of the slots.
    const Rect fitting = Find("Fitting")->Get<Widget>()->WorldRect();
    EXPECT_GT(Find("Turntable")->Get<Widget>()->WorldRect().Size().x, fitting.Size().x * 0.9f);
    const Ref<UIInventoryItem> slot = SlotOf(UICostume::instance->GetNode(), uid);
    EXPECT_FALSE(slot->IsPicked());
    Tap(slot->GetNode());
    Step();
    EXPECT_TRUE(slot->IsPicked()) << "the slot of the costume on the page is framed";
    // A costume does not grow: its gauge is full, in its own fill and without a figure, not a growth at its end.
    EXPECT_FALSE(Sees("MAX"));
    const auto gauges = Find("ItemPage")->GetAllInTree<Sprite>();
    const auto gauge =
        std::ranges::find(gauges, "bar_gold", [](const Ref<Sprite>& sprite) { return sprite->SpriteName(); });
    ASSERT_NE(gauge, gauges.end());
    EXPECT_EQ((*gauge)->FillAmount(), 1);
    EXPECT_FALSE((*gauge)->IsGrey());
    EXPECT_TRUE(Sees("가방 공간")) << "the count under the wardrobe is the bag's, and says so";
    const Rect page = Find("ItemPage")->Get<Widget>()->WorldRect();
    EXPECT_EQ(fitting.Intersection(page), page);
    EXPECT_LE(Find("Turntable")->Get<Widget>()->WorldRect().max.x, page.min.x);
    EXPECT_FALSE(page.Overlaps(Find("Owned")->Get<Widget>()->WorldRect()));
    Tap("Buttons/Main");
    WaitUntil([&] { return FindOwnedItem(uid)->IsWorn(); }, "the costume on", 3);
    EXPECT_EQ(FindOwnedItem(uid)->slotNum, SN_WEAPON_COSTUME);
    Step();
    EXPECT_FALSE(Sees("ItemPage"));
    EXPECT_FALSE(slot->IsPicked()) << "nor once the page has closed";

    // Hidden: the server keeps the choice. A second tap at once is not taken for a change of mind.
    Tap("CostumeSwitch");
    Tap("CostumeSwitch");
    WaitUntil([&] { return (LocalPlayer()->charType.byGander & 1) != 0; }, "costumes hidden", 3);
    EXPECT_EQ(Server().sessions.ClientPlayer()->character.gender & 1, 1);
    Wait(1);
    EXPECT_EQ(Server().sessions.ClientPlayer()->character.gender & 1, 1);
    EXPECT_EQ(Find("CostumeSwitch")->Get<Sprite>()->SpriteName(), "costumeicon_off");
}

// The bag's switch is the wardrobe's: its face follows each answer, back and forth, whether or not a costume is worn.
TEST_F(ItemScenario, TheBagsCostumeSwitchShowsTheStateItSet) {
    EnterWorld({.pcClass = kLancer, .level = 30});
    OpenBag(*this);
    const auto face = [this] { return Find("CostumeSwitch")->Get<Sprite>()->SpriteName(); };
    ASSERT_EQ(face(), "costumeicon_on");
    for (const bool hidden : {true, false}) {
        Wait(1);
        Tap("CostumeSwitch");
        WaitUntil([&] { return LocalPlayer()->charType.HidesCostume() == hidden; }, "the answer", 3);
        Step();
        EXPECT_EQ(face(), hidden ? "costumeicon_off" : "costumeicon_on");
    }
}

// The cart of a goods row opens its buy box; the costume bought is paid in red diamonds and marked as owned.
TEST_F(ItemScenario, ACostumeIsBoughtFromItsRow) {
    EnterWorld({.pcClass = kLancer, .level = 30});
    sandbox::Character& hero = ServerPlayerOf(*this).character;
    const int diamonds = sandbox::Inventory::Count(hero, sandbox::kRedDiamond);
    ASSERT_GE(diamonds, 500);
    Tap("Btn_Menu");
    Tap("코스튬");
    WaitUntil([] { return static_cast<bool>(UICostume::instance); }, "the wardrobe");
    Tap("코스튬 상점");
    Ref<UIStoreItem> goods;
    for (const Ref<UIStoreItem>& row : UICostume::instance->GetNode().GetAllInTree<UIStoreItem>()) {
        if (row->GoodsIndex() == kBodyCostumeGoods) goods = row;
    }
    ASSERT_TRUE(goods);
    // The cart keeps apart from the coin of the longest price.
    for (const Ref<UIStoreItem>& row : UICostume::instance->GetNode().GetAllInTree<UIStoreItem>()) {
        const Ref<Node> cart = row->GetNode().Find("Costume");
        if (!cart->Active()) continue;
        EXPECT_LE(cart->Get<Widget>()->WorldRect().max.x + 4,
                  row->GetNode().FindInTree("Coin")->Get<Widget>()->WorldRect().min.x)
            << row->GoodsIndex();
    }
    const auto bagCount = [] {
        return Format("{0} / {1}", LocalPlayer()->itemList.size(), LocalPlayer()->MY_INVENTORY_COUNT);
    };
    const std::string countBefore = bagCount();
    EXPECT_TRUE(Sees(countBefore));
    Tap(goods->GetNode().Find("Costume"));
    WaitFor("상품 구매");
    EXPECT_TRUE(Sees("은빛여울의 축제 때 입는 의상입니다."));
    Tap("Buy");
    WaitUntil([] { return static_cast<bool>(Owned(kBodyCostume)); }, "the costume bought", 3);
    EXPECT_EQ(sandbox::Inventory::Count(hero, sandbox::kRedDiamond), diamonds - 500);
    Step();
    EXPECT_FALSE(Sees("상품 구매"));
    EXPECT_FALSE(goods->GetNode().Find("Costume")->ActiveSelf()) << "the row reads as owned, with no cart";
    EXPECT_NE(bagCount(), countBefore);
    EXPECT_TRUE(Sees(bagCount())) << "the wardrobe's count of the bag takes the costume in";
}

// The buttons over the wardrobe's fitting room stand in its top and bottom corners: nothing of the figure is drawn
// under them, nor between them and the edge they keep to, where a raised spear would go behind them on its way out;
// also once a costume's page opens beside it and its view narrows.
TEST_F(ItemScenario, TheWardrobesFigureKeepsClearOfTheButtonsOverIt) {
    EnterWorld({.pcClass = kLancer, .level = 45});
    Tap("Btn_Menu");
    Tap("코스튬");
    WaitUntil([] { return static_cast<bool>(UICostume::instance); }, "the wardrobe");
    const Ref<Node> screen = UICostume::instance->GetNode();
    const Ref<ModelView> view = screen->FindInTree("ModelView")->Get<ModelView>();
    const auto expectClear = [&] {
        const Rect shown = view->WorldRect();
        const Rect eye = screen->FindInTree("CostumeSwitch")->Get<Widget>()->WorldRect();
        const Rect reset = screen->FindInTree("Reset")->Get<Widget>()->WorldRect();
        const Rect above{{eye.min.x, eye.min.y}, {eye.max.x, shown.max.y}};
        const Rect below{{reset.min.x, shown.min.y}, {reset.max.x, reset.max.y}};
        int under = 0;
        for (int moment = 0; moment < 20; ++moment) {
            Wait(0.1);
            const Camera& camera = *view->camera;
            ForEachDrawnPoint(*UICostume::instance->charObj, [&](Vec3 world) {
                const Vec2 place = shown.At(Vec2(camera.WorldToScreen(world)) / Vec2(camera.PixelSize()));
                if (above.Contains(place) || below.Contains(place)) ++under;
            });
        }
        EXPECT_EQ(under, 0) << "points of the figure under the buttons";
    };
    {
        SCOPED_TRACE("the fitting room to itself");
        expectClear();
    }
    int64_t uid = 0;
    for (const auto& [owned, item] : LocalPlayer()->itemList) {
        if (IsWeaponCostume(*item)) uid = owned;
    }
    ASSERT_NE(uid, 0);
    Tap(SlotOf(*screen, uid)->GetNode());
    Step();
    ASSERT_TRUE(Sees("ItemPage"));
    SCOPED_TRACE("beside the costume's page");
    expectClear();
}

// Each class in its best gear, with its longest weapon: a spear, a scythe, a gun, a sword and shield, twin blades.
TEST(ItemScenarios, TheBagsFigureStandsBetweenTheSlotColumnsWhateverItHolds) {
    for (int pcClass = 0; pcClass < 5; ++pcClass) {
        SCOPED_TRACE(Format("class {0}", pcClass));
        Driver game(DriverOptions{.skipPatch = true});
        EnterWorld(game, Hero{.pcClass = pcClass, .level = 50});
        OpenBag(game);
        ExpectFigureBetweenTheColumns(game);
    }
}

// The figure turns in place, at one size, as the player drags it round: its feet stay on one line, and the camera
// where its framing put it.
TEST_F(ItemScenario, TheBagsFigureTurnsInPlace) {
    EnterWorld({.pcClass = kLancer, .level = 50});
    OpenBag(*this);
    const Rect front = FigureDrawing(*this);
    const Ref<Node> view = UIInventory::instance->GetNode().FindInTree("ModelView");
    const Ref<ModelView> model = view->Get<ModelView>();
    ASSERT_TRUE(model && model->camera);
    const Vec3 eye = model->camera->GetNode().Position();
    for (int turn = 45; turn < 360; turn += 45) {
        SCOPED_TRACE(Format("turned {0} degrees", turn));
        TurnFigure(*this, 45);
        const Rect drawn = FigureDrawing(*this);
        EXPECT_NEAR(drawn.min.y, front.min.y, 8) << "the feet stay on one line";
        EXPECT_NEAR(glm::distance(model->camera->GetNode().Position(), eye), 0, 1e-4f) << "the camera stays";
    }
}

// A weapon put on while the bag is open changes the figure's reach, and the figure is framed again.
TEST_F(ItemScenario, ASpearPutOnInTheBagStandsBetweenTheSlotColumns) {
    EnterWorld({.pcClass = kLancer, .level = 5});
    OpenBag(*this);
    Tap(Listed(kSoldiersSpear)->GetNode());
    Tap("장착");
    WaitFor("귀속 알림", 1);
    Tap("YES_Btn");
    WaitUntil([] { return IsWorn(kSoldiersSpear, SN_WEAPON); }, "the spear on", 3);
    ExpectFigureBetweenTheColumns(*this);
}

// A new level's show closes the bag, and the bag's question about binding goes with it: its answer would reach no bag.
// The bag opened again asks again, and its answer puts the armour on.
TEST_F(ItemScenario, TheBindQuestionGoesWithTheBagThatANewLevelCloses) {
    EnterWorld({.pcClass = kLancer, .level = 12});
    OpenBag(*this);
    Tap("itemTab/1");
    Tap("자동 장착");
    WaitFor("귀속 알림", 1);
    std::vector<int64_t> chosen;
    for (const Shared<ItemData>& item : ChooseBestEquipment(*LocalPlayer())) {
        if (!item->IsWorn()) chosen.push_back(item->itemUID);
    }
    ASSERT_FALSE(chosen.empty());
    Server().Get<sandbox::Attributes>().GiveExp(ServerPlayer(), GetTable<XML_GameData_Table>()->FindLevel(12)->value);

    bool askedOverTheShow = false;
    WaitUntil(
        [&] {
            askedOverTheShow = askedOverTheShow || (UILevelupShow::instance && Sees("귀속 알림"));
            return UILevelupShow::instance && Sees("물리 공격력 : ");
        },
        "the level-up show", 5);
    EXPECT_FALSE(askedOverTheShow);
    EXPECT_FALSE(UIInventory::instance);
    WaitUntil([] { return !UILevelupShow::IsOnOrDue(); }, "the end of the show", 5);
    EXPECT_EQ(MyCharacter::Level(), 13);
    EXPECT_FALSE(Sees("귀속 알림"));
    EXPECT_FALSE(Sees("YES_Btn"));

    OpenBag(*this);
    Tap("itemTab/1");
    Tap("자동 장착");
    WaitFor("귀속 알림", 1);
    Tap("예(아이템귀속)");
    const auto isWorn = [](int64_t itemUID) {
        const Shared<ItemData> item = LocalPlayer()->itemList.Get(itemUID);
        return item && item->IsWorn();
    };
    WaitUntil([&] { return std::ranges::all_of(chosen, isWorn); }, "the chosen gear on", 3);
}

}  // namespace
}  // namespace halcyra::test
