// The bag's two item pages as the worn equipment changes under them.
#include "ui/screens/items/ui_inventory.h"

#include <gmock/gmock.h>

#include <optional>

#include "data/util/item_kinds.h"
#include "data/util/item_rules.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "net/features/item_announcements.h"
#include "support/screen_test.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/blacksmith/ui_black_smith_item.h"
#include "ui/screens/items/pages/ui_inventory_info_page.h"
#include "ui/screens/items/pages/ui_item_info_source.h"
#include "ui/screens/items/ui_inventory_item.h"

namespace halcyra::test {
namespace {

constexpr int kSword = 14;
constexpr int kOtherSword = 13;
constexpr int kHelmet = 101;
constexpr int kGoatCard = 12011;
constexpr int kGoat = 11;

class Bag : public ScreenTest {
protected:
    Bag() { player->itemBaseSlot.assign(30, 0); }

    // In the bag, or worn in `wornSlot`.
    Shared<ItemData> Give(int index, int wornSlot = 0) {
        const auto item = MakeShared<ItemData>(index);
        item->itemUID = ++lastUID;
        player->itemList.Set(item->itemUID, item);
        Place(*item, wornSlot);
        return item;
    }

    void Place(ItemData& item, int wornSlot) {
        std::erase_if(player->activeItemList,
                      [&](const Shared<ItemData>& worn) { return worn->itemUID == item.itemUID; });
        item.SetInventory(wornSlot != 0 ? IT_WEAR : IT_BASE);
        item.slotNum = static_cast<uint16_t>(wornSlot != 0 ? wornSlot : item.itemUID);
        if (wornSlot != 0) player->activeItemList.push_back(player->itemList.Get(item.itemUID));
    }

    // Taps the figure's slot that shows the item.
    void TapWorn(const ItemData& item) {
        for (const Ref<UIInventoryItem>& slot :
             UIInventory::instance->GetNode().FindInTree("Equipment")->GetAllInTree<UIInventoryItem>()) {
            if (slot->itemuid == item.itemUID) return slot->ClickItem();
        }
        FAIL() << "no worn slot shows " << item.itemUID;
    }

    static Ref<UIItemInfoSource> WornPage() { return UIInventory::instance->itemInfoSource; }

    int64_t lastUID = 0;
};

// The first visit's guide promises no more than the bag does: a listed item's tap opens its own page only, and the
// line on comparing names the figure's slots, whose tap opens the worn item's page beside it.
TEST_F(Bag, TheGuideSendsTheComparisonToTheFiguresSlots) {
    const auto worn = Give(kSword, SN_WEAPON);
    const auto other = Give(kOtherSword);
    menu->OpenMenu(UI_TYPE::INVENTORY);
    Step(2);
    const Ref<Node> guide = UIInventory::instance->GetNode().FindInTree("Guide");
    ASSERT_TRUE(guide && guide->Active()) << "the first visit";
    std::string comparing;
    for (const Ref<Label>& label : guide->GetAllInTree<Label>()) {
        for (const std::string& line : Split(label->Text(), '\n')) {
            if (line.find("비교") != std::string::npos) comparing = line;
        }
    }
    EXPECT_NE(comparing.find("장착 칸"), std::string::npos) << comparing;

    for (const Ref<UIInventoryItem>& slot : UIInventory::instance->_uiitemList) {
        if (slot->itemuid == other->itemUID) slot->ClickItem();
    }
    ASSERT_TRUE(UIInventory::instance->itemInfoPage->IsShowing(other->itemUID));
    EXPECT_FALSE(WornPage()->ActiveSelf()) << "a listed item opens its own page only";
    TapWorn(*worn);
    EXPECT_TRUE(WornPage()->IsShowing(worn->itemUID));
    EXPECT_TRUE(UIInventory::instance->itemInfoPage->IsShowing(other->itemUID)) << "side by side";
}

// A swap of weapons takes the shown weapon off: its page would offer 해제, which now puts it back on.
TEST_F(Bag, TheWornItemsPageClosesWhenItsItemIsTakenOffAndFollowsOneThatStaysOn) {
    const auto worn = Give(kSword, SN_WEAPON);
    const auto other = Give(kOtherSword);
    const auto helmet = Give(kHelmet, SN_HEAD);
    menu->OpenMenu(UI_TYPE::INVENTORY);
    Step(2);
    TapWorn(*worn);
    ASSERT_TRUE(WornPage()->IsShowing(worn->itemUID));

    Place(*worn, 0);
    Place(*other, SN_WEAPON);
    ItemAnnouncements::Arrived(*other);
    Step();
    EXPECT_FALSE(WornPage()->ActiveSelf());

    TapWorn(*helmet);
    Place(*other, 0);
    Place(*worn, SN_WEAPON);
    ItemAnnouncements::Arrived(*worn);
    Step();
    EXPECT_TRUE(WornPage()->IsShowing(helmet->itemUID));
    EXPECT_EQ(WornPage()->GetNode().FindInTree("Main")->GetInTree<Label>()->Text(), "해제");
}

// The detail page speaks of an item of the list: a tab that lists other items, or the item's leaving the bag, closes
// it, while a redraw that keeps the item listed keeps it open; the worn item's page beside it belongs to the figure.
TEST_F(Bag, TheDetailPageClosesWhenItsItemLeavesTheList) {
    const auto sword = Give(kSword);
    const auto otherSword = Give(kOtherSword);
    const auto helmet = Give(kHelmet, SN_HEAD);
    menu->OpenMenu(UI_TYPE::INVENTORY);
    Step(2);
    Tap("확인");
    const Ref<UIInventoryInfoPage> page = UIInventory::instance->itemInfoPage;
    const auto tapListed = [&](const ItemData& item) {
        const Ref<UIInventoryItem> slot =
            UIInventory::instance->_uiitemList.Find(&UIInventoryItem::itemuid, item.itemUID);
        ASSERT_TRUE(slot) << item.itemUID << " is not listed";
        Tap(slot->GetNode());
        Step();
    };

    tapListed(*sword);
    TapWorn(*helmet);
    Step();
    ASSERT_TRUE(page->IsShowing(sword->itemUID));
    Tap("itemTab/1");
    Step();
    EXPECT_FALSE(page->ActiveSelf()) << "the armour tab does not list the sword";
    EXPECT_TRUE(WornPage()->IsShowing(helmet->itemUID));

    Tap("itemTab/0");
    Step();
    tapListed(*sword);
    UIInventory::instance->RefrestUIEquip();
    Step();
    EXPECT_TRUE(page->IsShowing(sword->itemUID)) << "still listed";
    player->itemList.Remove(otherSword->itemUID);
    UIInventory::instance->RemoveItemData(otherSword->itemUID);
    Step();
    EXPECT_TRUE(page->IsShowing(sword->itemUID)) << "another item left";
    player->itemList.Remove(sword->itemUID);
    UIInventory::instance->RemoveItemData(sword->itemUID);
    Step();
    EXPECT_FALSE(page->ActiveSelf());
}

// The detail page's buttons follow its item when the worn gear changes under it, as 자동 장착 changes it: a sword put
// on loses 판매 and shows 해제, and a helmet taken off gets 판매 and 장착 back.
TEST_F(Bag, TheDetailPageShowsTheButtonsOfWhereItsItemNowIs) {
    const auto worn = Give(kSword, SN_WEAPON);
    const auto sword = Give(kOtherSword);
    const auto helmet = Give(kHelmet, SN_HEAD);
    menu->OpenMenu(UI_TYPE::INVENTORY);
    Step(2);
    Tap("확인");
    const Ref<UIInventoryInfoPage> page = UIInventory::instance->itemInfoPage;
    const auto buttons = [&] {
        std::string shown;
        for (const char* name : {"Sell", "Grow", "Main"}) {
            const Ref<Node> button = page->GetNode().FindInTree(name);
            if (button && button->ActiveSelf()) shown += button->GetInTree<Label>()->Text() + " ";
        }
        return shown;
    };
    const auto open = [&](const ItemData& item) {
        const Ref<UIInventoryItem> slot =
            UIInventory::instance->_uiitemList.Find(&UIInventoryItem::itemuid, item.itemUID);
        ASSERT_TRUE(slot) << item.itemUID << " is not listed";
        Tap(slot->GetNode());
        Step();
    };

    open(*sword);
    ASSERT_EQ(buttons(), "판매 성장 장착 ");
    Place(*worn, 0);
    Place(*sword, SN_WEAPON);
    ItemAnnouncements::Arrived(*sword);
    Step();
    EXPECT_TRUE(page->IsShowing(sword->itemUID));
    EXPECT_EQ(buttons(), "성장 해제 ");

    Tap("itemTab/1");
    Step();
    open(*helmet);
    ASSERT_EQ(buttons(), "성장 해제 ");
    Place(*helmet, 0);
    ItemAnnouncements::Arrived(*helmet);
    Step();
    EXPECT_TRUE(page->IsShowing(helmet->itemUID));
    EXPECT_EQ(buttons(), "판매 성장 장착 ");
}

// The page ends under what it shows, and grows again for an item of more lines, whose last line stays clear of the
// buttons.
TEST_F(Bag, TheDetailPageEndsUnderItsLinesWhateverItShowedBefore) {
    const auto helmet = Give(kHelmet);
    const auto sword = Give(kSword);
    sword->options = {{{1, 40}, {2, 30}, {3, 20}, {4, 10}, {5, 5}}};
    menu->OpenMenu(UI_TYPE::INVENTORY);
    Step(2);
    const Ref<UIInventoryInfoPage> page = UIInventory::instance->itemInfoPage;
    // Every line of the page but the buttons' own captions stands above the buttons.
    const auto linesClearOfButtons = [&] {
        const Ref<Node> buttons = page->GetNode().FindInTree("Buttons");
        for (const Ref<Label>& label : page->GetNode().GetAllInTree<Label>()) {
            if (!label->GetNode().Active() || label->Text().empty() || label->GetNode().IsUnder(*buttons)) continue;
            if (label->WorldRect().min.y < buttons->Get<Widget>()->WorldRect().max.y) return false;
        }
        return true;
    };

    UIInventory::instance->OpenItemInfo(sword);
    Step();
    const float tall = page->GetNode().Get<Widget>()->WorldRect().Size().y;
    UIInventory::instance->OpenItemInfo(helmet);
    Step();
    const Rect shortPage = page->GetNode().Get<Widget>()->WorldRect();
    EXPECT_LT(shortPage.Size().y, tall - 100);
    EXPECT_FALSE(UIInventory::instance->GetNode().FindInTree("StatSheet")->Active()) << "nothing of it shows beneath";
    UIInventory::instance->OpenItemInfo(sword);
    Step();
    const Rect tallPage = page->GetNode().Get<Widget>()->WorldRect();
    EXPECT_FLOAT_EQ(tallPage.Size().y, tall);
    EXPECT_FLOAT_EQ(tallPage.max.y, shortPage.max.y) << "the top stays";
    EXPECT_TRUE(linesClearOfButtons());
    page->ClickClose();
    Step();
    EXPECT_TRUE(UIInventory::instance->GetNode().FindInTree("StatSheet")->Active());
}

// Each page ends under its own lines; side by side, the shorter one runs on to the taller one's foot, so that their
// buttons stand level, and it ends under its own lines again once the other closes.
TEST_F(Bag, SideBySideThePagesEndLevelUnderTheTallerOnesLines) {
    const auto sword = Give(kSword, SN_WEAPON);
    sword->options = {{{1, 40}, {2, 30}, {3, 20}, {4, 10}, {5, 5}}};
    const auto other = Give(kOtherSword);
    menu->OpenMenu(UI_TYPE::INVENTORY);
    Step(2);
    // From the lowest line that the page shows to the top of its buttons.
    const auto gapAboveButtons = [](const ItemPage& page) {
        const Ref<Node> buttons = page.GetNode().FindInTree("Buttons");
        float lowest = page.GetNode().Get<Widget>()->WorldRect().max.y;
        for (const Ref<Label>& label : page.GetNode().GetAllInTree<Label>()) {
            if (!label->GetNode().Active() || label->Text().empty() || label->GetNode().IsUnder(*buttons)) continue;
            lowest = std::min(lowest, label->WorldRect().min.y);
        }
        return lowest - buttons->Get<Widget>()->WorldRect().max.y;
    };

    const auto buttonsTop = [](const ItemPage& page) {
        return page.GetNode().FindInTree("Buttons")->Get<Widget>()->WorldRect().max.y;
    };
    const Ref<UIInventoryInfoPage> listed = UIInventory::instance->itemInfoPage;

    UIInventory::instance->OpenItemInfo(other);
    Step();
    const float listedAlone = gapAboveButtons(*listed);
    TapWorn(*sword);
    Step();
    ASSERT_TRUE(WornPage()->IsShowing(sword->itemUID));
    const float wornGap = gapAboveButtons(*WornPage());
    EXPECT_NEAR(wornGap, listedAlone, 2) << "the taller page ends under its lines";
    EXPECT_NEAR(buttonsTop(*WornPage()), buttonsTop(*listed), 1) << "the buttons stand level";
    EXPECT_GT(gapAboveButtons(*listed), listedAlone + 10) << "the options make the worn page taller";

    listed->ClickClose();
    Step();
    EXPECT_NEAR(gapAboveButtons(*WornPage()), wornGap, 1);
    UIInventory::instance->OpenItemInfo(other);
    Step();
    WornPage()->ClickClose();
    Step();
    EXPECT_NEAR(gapAboveButtons(*listed), listedAlone, 1) << "alone again, it ends under its own lines";
}

// The worn item's page stands over the figure's slots; its foot cuts none that shows, which would show as a sliver, and
// every slot shows again once the page closes.
TEST_F(Bag, TheWornItemsPageCutsNoSlotOfTheFigure) {
    const auto sword = Give(kSword, SN_WEAPON);
    sword->options = {{{1, 40}, {2, 30}, {3, 20}, {4, 10}, {5, 5}}};
    const auto helmet = Give(kHelmet, SN_HEAD);
    menu->OpenMenu(UI_TYPE::INVENTORY);
    Step(2);
    for (const auto& worn : {sword, helmet}) {
        TapWorn(*worn);
        Step();
        ASSERT_TRUE(WornPage()->IsShowing(worn->itemUID));
        // The page's shadow ends 5 inside its frame's edge.
        const float foot = WornPage()->GetNode().Get<Widget>()->WorldRect().min.y + 5;
        const Ref<Node> figure = UIInventory::instance->GetNode().FindInTree("Equipment");
        ASSERT_TRUE(figure);
        int shown = 0;
        for (const Ref<Sprite>& art : figure->GetAllInTree<Sprite>()) {
            if (!art->GetNode().Find("Worn")) continue;
            ++shown;
            const Rect slot = art->WorldRect();
            EXPECT_FALSE(slot.min.y < foot && foot < slot.max.y)
                << art->GetNode().Name() << " " << slot.min.y << ".." << slot.max.y << " foot " << foot;
        }
        EXPECT_GE(shown, 2) << "the slots below the page";
        WornPage()->ClickClose();
        Step();
        const auto slots = figure->GetAllInTree<Sprite>();
        EXPECT_EQ(std::ranges::count_if(
                      slots, [](const Ref<Sprite>& art) { return static_cast<bool>(art->GetNode().Find("Worn")); }),
                  14);
    }
}

// The card decomposition page stands in the place of the figure's panel and the stat sheet, edge on edge with them, and
// nothing of the bag's other views draws beneath it: its frame lets a little through, and the panels' edges showed.
TEST_F(Bag, TheCardDecompositionPageCoversThePanelsItStandsIn) {
    const auto helmet = Give(kHelmet, SN_HEAD);
    const auto card = Give(kGoatCard);
    menu->OpenMenu(UI_TYPE::INVENTORY);
    Step(2);
    Node& bag = UIInventory::instance->GetNode();
    const Rect panels = bag.FindInTree("Equipment")
                            ->Get<Widget>()
                            ->WorldRect()
                            .Union(bag.FindInTree("StatSheet")->Get<Widget>()->WorldRect());
    Tap("확인");  // the bag's guide
    Tap("가디언");
    Step();
    // The pages of a worn item and of a card, which stand over the panels, are open as the page comes.
    TapWorn(*helmet);
    UIInventory::instance->OpenItemInfo(card);
    Step();
    Tap("일괄 분해");
    Step();

    const Ref<Node> page = bag.FindInTree("GuardianDecomposition");
    ASSERT_TRUE(page->Active());
    const Rect place = page->Get<Widget>()->WorldRect();
    for (const auto& [edge, expected] : {std::pair{place.min, panels.min}, {place.max, panels.max}}) {
        EXPECT_FLOAT_EQ(edge.x, expected.x);
        EXPECT_FLOAT_EQ(edge.y, expected.y);
    }
    std::vector<std::string> beneath;
    for (const Ref<Widget>& drawn : bag.FindInTree("Content")->GetAllInTree<Widget>()) {
        const Node& node = drawn->GetNode();
        if (!node.Active() || node.IsUnder(*page)) continue;
        if (!node.Get<Sprite>() && !node.Get<Label>()) continue;
        if (drawn->WorldRect().Overlaps(place)) beneath.push_back(node.Path());
    }
    EXPECT_THAT(beneath, testing::IsEmpty());

    UIInventory::instance->CloseGuardianDecompositionPage();
    Step();
    EXPECT_TRUE(bag.FindInTree("Equipment")->Active());
    EXPECT_TRUE(bag.FindInTree("StatSheet")->Active());
}

// A bound piece with a skill wears its marks in the same places in the bag and in the workshop, none on another, and an
// item chosen for sale wears the workshop's mark of a chosen piece, which reads on every grade's frame.
TEST_F(Bag, AnItemsMarksStandAlikeInTheBagAndInTheWorkshop) {
    const auto sword = Give(kSword);
    sword->Skill_Index = 1;
    sword->itemBit |= IB_VESTED;
    sword->itemLevelMAX = CommonUtil::GetItemLevel_Max(sword->grade, 0);
    struct Marks {
        Rect lock, skill, bound;
        std::string chosen;
    };
    // The places of the tile's marks from its corner, found by their pictures.
    const auto marksOf = [](Node& tile) {
        const Rect corner = tile.Get<Widget>()->WorldRect();
        Marks marks;
        for (const Ref<Sprite>& art : tile.GetAllInTree<Sprite>()) {
            if (!art->GetNode().Active()) continue;
            const Rect place{art->WorldRect().min - corner.min, art->WorldRect().max - corner.min};
            if (art->SpriteName() == "icon_unlock") marks.lock = place;
            if (art->SpriteName() == "mark_skill") marks.skill = place;
            if (art->SpriteName() == "mark_vested") marks.bound = place;
        }
        marks.chosen = tile.FindInTree("Check")->Get<Sprite>()->SpriteName();
        return marks;
    };
    menu->OpenMenu(UI_TYPE::INVENTORY);
    Step(2);
    std::optional<Marks> bag;
    for (const Ref<UIInventoryItem>& shown : UIInventory::instance->GetNode().GetAllInTree<UIInventoryItem>()) {
        if (shown->itemuid == sword->itemUID && shown->GetNode().Active()) bag = marksOf(shown->GetNode());
    }
    menu->OpenMenu(UI_TYPE::BLACKSMITH);
    UIBlackSmith::instance->ClickTab("0");
    Step(2);
    std::optional<Marks> workshop;
    for (const Ref<UIBlackSmith_Item>& row : UIBlackSmith::instance->GetNode().GetAllInTree<UIBlackSmith_Item>()) {
        if (row->GetNode().Name() == Format("Item_{0}", sword->itemUID) && row->GetNode().Active()) {
            workshop = marksOf(row->GetNode());
        }
    }
    ASSERT_TRUE(bag);
    ASSERT_TRUE(workshop);

    for (const Marks& marks : {*bag, *workshop}) {
        ASSERT_GT(marks.skill.Size().x, 0);
        ASSERT_GT(marks.bound.Size().x, 0);
        EXPECT_FALSE(marks.skill.Overlaps(marks.bound)) << "the skill mark and the bound mark touch";
        EXPECT_FALSE(marks.lock.Overlaps(marks.bound));
    }
    for (const auto& [mark, name] :
         {std::pair{&Marks::lock, "lock"}, {&Marks::skill, "skill"}, {&Marks::bound, "bound"}}) {
        EXPECT_NEAR(((*bag).*mark).min.x, ((*workshop).*mark).min.x, 0.5f) << name;
        EXPECT_NEAR(((*bag).*mark).min.y, ((*workshop).*mark).min.y, 0.5f) << name;
    }
    EXPECT_EQ(bag->chosen, workshop->chosen);
}

// A tab's new mark hangs over its corner, clear of the tab's name, on every tab at once.
TEST_F(Bag, ATabsNewMarkLeavesItsNameClear) {
    menu->OpenMenu(UI_TYPE::INVENTORY);
    Step(2);
    const Ref<Node> tabs = UIInventory::instance->GetNode().FindInTree("itemTab");
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->Children().size(), size_t{UIInventory::DEF_TAB_COUNT});
    for (Node* tab : tabs->Children()) {
        const Ref<Node> mark = tab->FindInTree("new");
        const Ref<Label> name = tab->GetInTree<Label>();
        ASSERT_TRUE(mark && name);
        mark->SetActive(true);
        Step();
        EXPECT_FALSE(mark->Get<Sprite>()->WorldRect().Overlaps(InkOf(*name))) << name->Text();
    }
}

// The tick of a chosen item reads whole on a new piece and on new cards of a held guardian: the tags in the middle of
// gear and the lower of a card's two tags share its place, and none of them shows through it.
TEST_F(Bag, AChosenItemsTickReadsWholeOverItsTags) {
    player->GuardianList.Set(kGoat, {});
    const auto helmet = Give(kHelmet);
    const auto cards = Give(kGoatCard);
    for (const auto& item : {helmet, cards}) item->IsNewItem = true;
    menu->OpenMenu(UI_TYPE::INVENTORY);
    Step(2);
    Tap("확인");  // the bag's guide
    // The middle of the tick's disc, as drawn.
    const auto tickOf = [&](Node& slot) {
        const Rect place = slot.FindInTree("Check")->Get<Widget>()->WorldRect();
        const float radius = place.Size().x / 8;
        const Image frame = DrawnFrame();
        std::vector<Pixel> drawn;
        for (float y = -radius; y <= radius; y += 0.5f) {
            for (float x = -radius; x <= radius; x += 0.5f) {
                if (x * x + y * y > radius * radius) continue;
                const glm::ivec2 pixel(Canvas::ToPixels(place.Center() + Vec2(x, y)));
                drawn.push_back(frame.At(pixel.x, frame.height - 1 - pixel.y));
            }
        }
        return drawn;
    };
    const auto isTag = [](const Sprite& art) {
        return art.GetNode().Active() &&
               (art.SpriteName() == "icon_item_new" || art.SpriteName().starts_with("icon_equip"));
    };
    for (const auto& [tab, item] : {std::pair{"방어구", helmet}, {"가디언", cards}}) {
        Tap(tab);
        Step();
        const Ref<UIInventoryItem> slot =
            UIInventory::instance->_uiitemList.Find(&UIInventoryItem::itemuid, item->itemUID);
        ASSERT_TRUE(slot) << tab;
        Node& cell = slot->GetNode();
        Tap("일괄 판매");
        Tap(cell);
        Step();
        ASSERT_TRUE(cell.FindInTree("Check")->Active()) << tab;
        std::vector<Ref<Sprite>> tags;
        for (const Ref<Sprite>& art : cell.GetAllInTree<Sprite>()) {
            if (isTag(*art)) tags.push_back(art);
        }
        ASSERT_EQ(tags.size(), item == helmet ? 1u : 2u) << tab;

        const std::vector<Pixel> tagged = tickOf(cell);
        for (const Ref<Sprite>& tag : tags) tag->GetNode().SetActive(false);
        Step();
        const std::vector<Pixel> bare = tickOf(cell);
        ASSERT_EQ(tagged.size(), bare.size());
        int changed = 0;
        for (size_t at = 0; at < tagged.size(); ++at) changed += tagged[at] != bare[at] ? 1 : 0;
        EXPECT_EQ(changed, 0) << tab << ": a tag shows through the tick";
        Tap("취소");
    }
}

}  // namespace
}  // namespace halcyra::test
