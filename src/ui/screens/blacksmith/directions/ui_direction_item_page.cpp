/*
 * Runs the shows of six item upgrades through one class, with the differences between them held in
 * the table `kKinds`. `InitDirction` reads the items from the requesting tab while the page is
 * still hidden, the answer then writes its fields, and `PlayDirection` shows the icons and the
 * change and locks the workshop's tabs. `OpenResult` passes the answer's fields back to the tab
 * and releases the lock. The tabs are reached through their `instance` pointers, which are tested
 * at each use because a tab may be gone by then.
 */
#include "ui/screens/blacksmith/directions/ui_direction_item_page.h"

#include <algorithm>
#include <string_view>

#include "base/format.h"
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/tables/skill_table.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/blacksmith/ui_black_smith_compose.h"
#include "ui/screens/blacksmith/ui_black_smith_enchant.h"
#include "ui/screens/blacksmith/ui_black_smith_inheritance.h"
#include "ui/screens/blacksmith/ui_black_smith_item.h"
#include "ui/screens/blacksmith/ui_black_smith_promotion.h"
#include "ui/screens/blacksmith/ui_black_smith_skill_up.h"
#include "ui/screens/blacksmith/ui_black_smith_transcend.h"
#include "ui/screens/items/ui_item_icon.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using Direction = UIGameMenu::DIRECTIONTYPE;

// These names are looked up in the workshop's `blackSmithSoundList`; a name that is not in it
// plays nothing.
constexpr std::string_view kRaisedSound = "UI_Enchant_03";
constexpr std::string_view kKeptSound = "UI_Enchant_04";

// Kinds with one item leave `right` null, and the skill-up leaves both null because it shows a
// skill instead.
struct ShownItems {
    Shared<ItemData> left;
    Shared<ItemData> right;
};

Shared<ItemData> DataOf(const Ref<UIBlackSmith_Item>& row) {
    return row ? row->data : nullptr;
}

// One kind of page. The requesting tab may be closed at any step; then nothing of it is read or told.
struct Kind {
    Direction type;
    ShownItems (*shown)();
    std::string_view (*sound)(const UIDirectionItemPage& page);
    void (*deliver)(const UIDirectionItemPage& page);
    // The pages that show one item hide before they tell the tab; those with two tell it first.
    bool hidesFirst;
};

std::string_view RaisedSound(const UIDirectionItemPage&) {
    return kRaisedSound;
}

// Each kind that a page class passes to its constructor needs a row here, because `KindOf` does
// not handle a missing one. The enchant row picks its sound by comparing levels: 3 to 4 plays the
// raised sound, while 3 to 3 or 3 to 2 plays the kept one.
const Kind kKinds[] = {
    {Direction::ENCHANT,
     [] {
         return ShownItems{UIBlackSmith_Enchant::instance ? DataOf(UIBlackSmith_Enchant::instance->m_uiSource)
                                                          : nullptr};
     },
     [](const UIDirectionItemPage& page) { return page.berforeLevel < page.enchantLevel ? kRaisedSound : kKeptSound; },
     [](const UIDirectionItemPage& page) {
         if (UIBlackSmith_Enchant::instance)
             UIBlackSmith_Enchant::instance->EnchantOK(page.berforeLevel, page.enchantLevel);
     },
     true},
    {Direction::COMPOSE,
     [] {
         const Ref<UIBlackSmith_Compose> tab = UIBlackSmith_Compose::instance;
         return tab ? ShownItems{tab->m_source_data, tab->m_raw_data} : ShownItems{};
     },
     RaisedSound,
     [](const UIDirectionItemPage& page) {
         const Ref<UIBlackSmith_Compose> tab = UIBlackSmith_Compose::instance;
         if (!tab) return;
         // Only 1 counts as success; any other value goes to `ComposeFail`. The flag starts at 1
         // and `InitDirction` does not reset it, so a failure stays set until an answer writes the
         // flag again.
         if (page.isSuccess == 1) {
             tab->ComposeOK(page.itemIID, 0);
         } else {
             tab->ComposeFail(page.itemIID, 0);
         }
     },
     false},
    {Direction::PROMOTION,
     [] {
         return ShownItems{UIBlackSmith_Promotion::instance ? DataOf(UIBlackSmith_Promotion::instance->m_uiSource)
                                                            : nullptr};
     },
     RaisedSound,
     [](const UIDirectionItemPage& page) {
         if (UIBlackSmith_Promotion::instance)
             UIBlackSmith_Promotion::instance->PromotionOK(page.next_item_index, page.itemIID);
     },
     true},
    {Direction::TRANSCEND,
     [] {
         return ShownItems{UIBlackSmith_Transcend::instance ? UIBlackSmith_Transcend::instance->m_source_data
                                                            : nullptr};
     },
     RaisedSound,
     [](const UIDirectionItemPage& page) {
         if (UIBlackSmith_Transcend::instance) {
             // The new level goes before the old one here, the other way round from `EnchantOK`.
             UIBlackSmith_Transcend::instance->TranscendOK(page.itemIID, page.base_trans_level,
                                                           page.before_trans_level);
         }
     },
     true},
    {Direction::SKILLUP, [] { return ShownItems{}; },
     [](const UIDirectionItemPage& page) {
         return page.Skill_Level == page.Skill_level_before ? kKeptSound : kRaisedSound;
     },
     [](const UIDirectionItemPage& page) {
         if (UIBlackSmith_SkillUp::instance) {
             // The skill-up's piece is in `ItemUID`, a field apart from the `itemIID` that other
             // kinds pass on.
             UIBlackSmith_SkillUp::instance->SkillUpOK(page.ItemUID, page.Skill_Level, page.Skill_level_before,
                                                       page.Skill_Bonus);
         }
     },
     true},
    {Direction::INHERITANCE,
     [] {
         const Ref<UIBlackSmith_Inheritance> tab = UIBlackSmith_Inheritance::instance;
         return tab ? ShownItems{tab->m_source_data, tab->m_raw_data} : ShownItems{};
     },
     RaisedSound,
     [](const UIDirectionItemPage& page) {
         if (UIBlackSmith_Inheritance::instance) UIBlackSmith_Inheritance::instance->OpenResult(page.itemIID);
     },
     false},
};

// The result of the search is dereferenced without a test for the end, so `type` must be one of
// the kinds in the table.
const Kind& KindOf(Direction type) {
    return *std::ranges::find(kKinds, type, &Kind::type);
}

// While the lock is set, `UIBlackSmith::ClickTab` ignores presses, so the tab that waits for the
// result stays open.
void SetLock(bool isLocked) {
    if (UIBlackSmith::instance) UIBlackSmith::instance->isPlayDirection = isLocked;
}

// A missing item leaves the icon with what it showed before, whereas `Name` clears its label.
void Fill(const Ref<UIItemIcon>& icon, const Shared<ItemData>& item) {
    if (icon && item) icon->SetItemData(item);
}

void Name(const Ref<Label>& label, const Shared<ItemData>& item) {
    if (label) label->SetText(item ? item->item_name : "");
}

// The skill-up page shows the skill of the tab's weapon with its name, or keeps the template's icon.
void FillSkillIcon(const Ref<Sprite>& icon, const Ref<Label>& name) {
    const Ref<UIBlackSmith_SkillUp> tab = UIBlackSmith_SkillUp::instance;
    const Shared<ItemData> weapon = tab ? DataOf(tab->m_uiSource) : nullptr;
    // The name is cleared ahead of the checks, so a run without a weapon, a skill or a table row
    // does not keep the name from an earlier run.
    if (name) name->SetText("");
    if (!icon || !weapon || weapon->Skill_Index == 0) return;
    const auto& skills = GetTable<XML_Skill_Table>()->skill;
    const auto skill = std::ranges::find(skills, weapon->Skill_Index, &XML_Skill::index);
    if (skill == skills.end()) return;
    icon->SetSprite(skill->icon_name);
    if (name) name->SetText(skill->name_string);
}

}  // namespace

HALCYRA_COMPONENT(UIDirectionEnchant);
HALCYRA_COMPONENT(UIDirectionCompose);
HALCYRA_COMPONENT(UIDirectionPromotion);
HALCYRA_COMPONENT(UIDirectionTranscend);
HALCYRA_COMPONENT(UIDirectionSkillup);
HALCYRA_COMPONENT(UIDirectionInheritance);

void UIDirectionItemPage::Describe(Type<UIDirectionItemPage>& type) {
    type.Base<UIDirectionPageBase>();
    type.Field("itemIcon", &UIDirectionItemPage::itemIcon).Optional();
    type.Field("RightItemIcon", &UIDirectionItemPage::RightItemIcon).Optional();
    type.Field("LeftObj", &UIDirectionItemPage::LeftObj).Optional();
    type.Field("RightObj", &UIDirectionItemPage::RightObj).Optional();
    type.Field("Icon", &UIDirectionItemPage::Icon).Optional();
    type.Field("changeLabel", &UIDirectionItemPage::changeLabel).Optional();
    type.Field("skillName", &UIDirectionItemPage::skillName).Optional();
    type.Field("leftName", &UIDirectionItemPage::leftName).Optional();
    type.Field("rightName", &UIDirectionItemPage::rightName).Optional();
}

void UIDirectionEnchant::Describe(Type<UIDirectionEnchant>& type) {
    type.Base<UIDirectionItemPage>();
}

void UIDirectionCompose::Describe(Type<UIDirectionCompose>& type) {
    type.Base<UIDirectionItemPage>();
}

void UIDirectionPromotion::Describe(Type<UIDirectionPromotion>& type) {
    type.Base<UIDirectionItemPage>();
}

void UIDirectionTranscend::Describe(Type<UIDirectionTranscend>& type) {
    type.Base<UIDirectionItemPage>();
}

void UIDirectionSkillup::Describe(Type<UIDirectionSkillup>& type) {
    type.Base<UIDirectionItemPage>();
}

void UIDirectionInheritance::Describe(Type<UIDirectionInheritance>& type) {
    type.Base<UIDirectionItemPage>();
}

void UIDirectionItemPage::InitDirction() {
    // The items are taken at the time of the request, so the page shows them as they were before
    // the answer changes anything.
    const ShownItems shown = KindOf(kind_).shown();
    Fill(itemIcon, shown.left);
    Fill(RightItemIcon, shown.right);
    Name(leftName, shown.left);
    Name(rightName, shown.right);
    if (kind_ == Direction::SKILLUP) FillSkillIcon(Icon, skillName);
    // The icons are filled first and then hidden; `PlayDirection` turns them on again.
    ShowIcons(false);
    UIDirectionPageBase::InitDirction();
}

void UIDirectionItemPage::PlayDirection() {
    ShowIcons(true);
    // This reads the fields that the answer wrote, so they must be set before the page is played.
    // It also comes after `InitDirction` has filled the right side, which a promotion overwrites
    // here with its new item.
    ShowChange();
    SetLock(true);
    UIDirectionPageBase::PlayDirection();
}

void UIDirectionItemPage::PlayDirectionSound() {
    // The source goes into the base's `audioSound`, which lets a skip cut the sound short.
    if (UIBlackSmith::instance) audioSound = UIBlackSmith::instance->PlayBlackSmithSound(KindOf(kind_).sound(*this));
}

// The base's part hides the page and, after a skip, stops the sound; `hidesFirst` decides whether
// that happens before or after the tab hears of the result. The lock is released only once the
// result is delivered, so the player cannot change tabs in between.
void UIDirectionItemPage::OpenResult() {
    const Kind& kind = KindOf(kind_);
    if (kind.hidesFirst) UIDirectionPageBase::OpenResult();
    kind.deliver(*this);
    SetLock(false);
    if (!kind.hidesFirst) UIDirectionPageBase::OpenResult();
}

// The skill-up page's skill counts among its icons: it too waits hidden until the page plays.
void UIDirectionItemPage::ShowIcons(bool isShown) {
    for (const Ref<UIItemIcon>& icon : {itemIcon, RightItemIcon}) {
        if (icon) icon->GetNode().SetActive(isShown);
    }
    if (Icon) Icon->SetActive(isShown);
    if (changeLabel) changeLabel->SetActive(isShown);
    for (const Ref<Label>& name : {leftName, rightName}) {
        if (name) name->SetActive(isShown);
    }
}

// The levels that the answer wrote, and the promotion's item as the answer names it beside the item before.
void UIDirectionItemPage::ShowChange() {
    if (changeLabel) {
        switch (kind_) {
            case Direction::ENCHANT: changeLabel->SetText(Format("+{0} ▶ +{1}", berforeLevel, enchantLevel)); break;
            case Direction::TRANSCEND:
                changeLabel->SetText(Format("초월{0} ▶ 초월{1}", before_trans_level, base_trans_level));
                break;
            case Direction::SKILLUP:
                changeLabel->SetText(Format("Lv.{0} ▶ Lv.{1}", Skill_level_before, Skill_Level));
                break;
            // Compose, promotion and inheritance have no level to show, so their label is emptied.
            default: changeLabel->SetText(""); break;
        }
    }
    // From here on only a promotion is handled; other kinds keep the right side that
    // `InitDirction` gave them.
    if (kind_ != Direction::PROMOTION || !RightItemIcon) return;
    // Index 0 stands for no item and is not looked up; it ends like an index without a row, with
    // an empty name and `RightObj` hidden.
    const auto next = next_item_index != 0 ? GetTable<XML_Item_Table>()->Find(next_item_index) : nullptr;
    const bool isNamed = static_cast<bool>(next);
    // The piece keeps its id, level and marks through the promotion. Once the bag's record has become the next
    // grade's item it shows them; before that, the next grade's row is shown with the piece's id, level and marks,
    // where the row alone would show a new piece's (no lock mark, as for an item the player does not hold).
    const Shared<PlayerData> player = LocalPlayer();
    // This is null when there is no local player or the bag has no piece with that id.
    const Shared<ItemData> held = player ? player->itemList.Get(itemIID) : nullptr;
    if (held && held->index() == next_item_index) {
        RightItemIcon->SetItemData(held);
    } else if (isNamed) {
        // A separate record is built for display, so the one in the bag is not touched. A held
        // piece at level 30 is thus shown as the next item at level 30; without a held piece the
        // new record keeps its own values.
        const auto promoted = MakeShared<ItemData>(next_item_index);
        if (held) {
            promoted->itemUID = held->itemUID;
            promoted->itemLevel = held->itemLevel;
            promoted->itemBit = held->itemBit;
        }
        RightItemIcon->SetItemData(promoted);
    }
    if (rightName) rightName->SetText(isNamed ? next->name : "");
    if (RightObj) RightObj->SetActive(isNamed);
}

}  // namespace halcyra
