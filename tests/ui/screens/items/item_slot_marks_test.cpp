// The marks on the item slots at their most crowded: every mark an item may carry at once, the widest enchant among
// them, and none of them meets another or leaves the slot.
#include <gmock/gmock.h>

#include <functional>

#include "app/resources/resource_manager.h"
#include "data/records/player_data.h"
#include "data/util/item_rules.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/protocol/item_codes.h"
#include "support/screen_test.h"
#include "ui/screens/blacksmith/ui_black_smith_item.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/screens/items/ui_inventory_item.h"
#include "ui/screens/items/ui_item_icon.h"
#include "ui/shell/ui_popup_item_icon.h"

namespace halcyra::test {
namespace {

constexpr int kHeroSword = 18;  // The top grade, for the local player's class.
constexpr int kGoatCard = 12011;
constexpr int kGoat = 11;
constexpr int kLongestCount = 9999;
// What two marks keep between them at least.
constexpr float kLeastGap = 1;

struct Mark {
    std::string what;
    Rect place;
};

// The shown texts and the small pictures on the slot; the frame, the item's picture, the foot and the veils fill most
// of it.
std::vector<Mark> MarksOn(const Node& slot, Vec2 slotSize) {
    std::vector<Mark> marks;
    for (const Ref<Sprite>& sprite : slot.GetAllInTree<Sprite>()) {
        const Rect place = sprite->WorldRect();
        if (sprite->SpriteName().empty() || place.Size().x > slotSize.x / 2 || place.Size().y > slotSize.y / 2) {
            continue;
        }
        marks.push_back({sprite->SpriteName(), place});
    }
    for (const Ref<Label>& label : slot.GetAllInTree<Label>()) {
        if (!label->Text().empty()) marks.push_back({'"' + label->Text() + '"', InkOf(*label)});
    }
    return marks;
}

class ItemSlotMarks : public ScreenTest {
protected:
    // Worn, new, locked, bound, with a skill, at the highest level and enchant.
    Shared<ItemData> CrowdedSword() {
        const auto sword = Own(kHeroSword);
        sword->SetInventory(IT_WEAR);
        sword->itemEnchat_Level = CommonUtil::DEF_MAX_ENCHANT_LEVEL;
        sword->itemLevel = CommonUtil::DEF_MAX_ITEMLEVEL_TRANSCEND;
        sword->itemBit = IB_LOCKED | IB_VESTED;
        sword->Skill_Index = 1;
        return sword;
    }

    // A stack of cards of a guardian that the player holds, new in the bag.
    Shared<ItemData> CrowdedCards() {
        player->GuardianList.Set(kGoat, {});
        const auto cards = Own(kGoatCard);
        cards->itemCount = kLongestCount;
        return cards;
    }

    Shared<ItemData> Own(int index) {
        const auto item = MakeShared<ItemData>(index);
        item->itemUID = static_cast<int64_t>(player->itemList.size()) + 1;
        item->IsNewItem = true;
        player->itemList.Set(item->itemUID, item);
        return item;
    }
};

using Fill = std::function<void(Node&, const Shared<ItemData>&)>;

struct SlotCase {
    std::string_view slot;
    Fill fill;
};

const SlotCase kSlots[] = {
    {"UI/UIItem/UIInventoryItem", [](Node& slot, const auto& item) { slot.Get<UIInventoryItem>()->SetItem(item); }},
    {"UI/UIItem/UIBlackSmith_Item",
     [](Node& slot, const auto& item) { slot.Get<UIBlackSmith_Item>()->SetItem(item, false); }},
    {"UI/UIItem/UIItemIcon", [](Node& slot, const auto& item) { slot.Get<UIItemIcon>()->SetItemData(item); }},
    {"UI/UIItem/UIPopupItemIcon", [](Node& slot, const auto& item) { slot.Get<UIPopupItemIcon>()->SetIcon(item); }},
};

// Each shown mark lies on the slot, and keeps apart from every other.
void ExpectApart(const Node& slot, std::string_view what) {
    const Rect face = slot.Get<Widget>()->WorldRect();
    const std::vector<Mark> marks = MarksOn(slot, face.Size());
    ASSERT_GE(marks.size(), 2u) << what;
    for (size_t a = 0; a < marks.size(); ++a) {
        const Mark& one = marks[a];
        EXPECT_EQ(one.place.Intersection(face), one.place) << what << ": " << one.what;
        const Rect around = one.place.Inset({-kLeastGap, -kLeastGap, -kLeastGap, -kLeastGap});
        for (size_t b = a + 1; b < marks.size(); ++b) {
            EXPECT_FALSE(around.Overlaps(marks[b].place)) << what << ": " << one.what << " meets " << marks[b].what;
        }
    }
}

// The bag's and the workshop's slots carry a worn tag (and the bag's a new tag) beside the grade letter and "+40"; a
// stack of cards carries its count and the tag of a guardian that is held.
TEST_F(ItemSlotMarks, NoTwoMarksMeetAndEachLiesOnTheSlot) {
    for (const auto& [what, item] : {std::pair{"a crowded sword", CrowdedSword()}, {"cards", CrowdedCards()}}) {
        for (const SlotCase& kind : kSlots) {
            const Ref<Node> slot = Instantiate(ResourceManager::instance->LoadUI(kind.slot));
            kind.fill(*slot, item);
            Step();
            ExpectApart(*slot, Format("{0}, {1}", kind.slot, what));
            slot->DestroyNow();
        }
    }
}

// Laid out in the bag's list, scaled to its cells, the two tags stay where the slot put them.
TEST_F(ItemSlotMarks, TheBagsListKeepsThemApart) {
    player->itemBaseSlot.assign(30, 0);
    const auto sword = CrowdedSword();
    sword->slotNum = SN_WEAPON;
    player->activeItemList.push_back(sword);
    menu->OpenMenu(UI_TYPE::INVENTORY);
    Step(2);
    const Ref<UIInventoryItem> slot =
        UIInventory::instance->_uiitemList.Find(&UIInventoryItem::itemuid, sword->itemUID);
    ASSERT_TRUE(slot);
    std::vector<std::string> shown;
    for (const Ref<Sprite>& sprite : slot->GetNode().GetAllInTree<Sprite>()) shown.push_back(sprite->SpriteName());
    ASSERT_THAT(shown, testing::IsSupersetOf({"icon_equip", "icon_item_new"}));
    ExpectApart(slot->GetNode(), "the bag's list");
}

// A card's picture is a guardian's face: its tags keep off the picture's middle, the held guardian's in the top row
// and a new card's, beside it, in the foot.
TEST_F(ItemSlotMarks, ACardsTagsKeepOffTheMiddleOfItsPicture) {
    const Ref<Node> slot = Instantiate(ResourceManager::instance->LoadUI("UI/UIItem/UIInventoryItem"));
    slot->Get<UIInventoryItem>()->SetItem(CrowdedCards());
    Step();
    const Rect face = slot->Get<Widget>()->WorldRect();
    // The upper and the lower fifth of the slot, level with the grade letter and with the count.
    const float topRow = face.Center().y + face.Size().y / 5;
    const float foot = face.Center().y - face.Size().y / 5;
    int tags = 0;
    for (const Ref<Sprite>& sprite : slot->GetAllInTree<Sprite>()) {
        if (!sprite->GetNode().ActiveSelf()) continue;
        if (sprite->SpriteName() == "icon_equip02") {
            EXPECT_GE(sprite->WorldRect().min.y, topRow) << "the held guardian's tag";
            ++tags;
        } else if (sprite->SpriteName() == "icon_item_new") {
            EXPECT_LE(sprite->WorldRect().max.y, foot) << "the new tag";
            ++tags;
        }
    }
    EXPECT_EQ(tags, 2);
    slot->DestroyNow();
}

}  // namespace
}  // namespace halcyra::test
