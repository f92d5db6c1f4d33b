/*
 * Shows an owned item in full and carries out what its buttons ask: locking, sharing in chat,
 * wearing, and passing the item to the blacksmith. SetInfo is the way in: it hands the item to the
 * base sheet, which stores it in `data`, and the other methods read it from there, so they need a
 * SetInfo first. FitToContent may then shorten the page to its content, and it calls SetInfo again
 * after each change of height.
 */
#include "ui/screens/items/pages/item_page.h"

#include "data/records/record_list.h"
#include "data/util/battle_points.h"
#include "data/util/display_names.h"
#include "data/util/item_kinds.h"
#include "data/util/item_rules.h"
#include "data/util/system_text.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "net/network_send.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/blacksmith/ui_black_smith_enchant.h"
#include "ui/screens/blacksmith/ui_black_smith_levelup.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/screens/social/ui_chat.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr const char* LevelUpTabNum = "0";
// Between the last line that the page shows and its row of buttons.
constexpr float kGapAboveButtons = 24;
constexpr const char* EnchantTabNum = "1";

// The filled part of the growth gauge: 30 of 120 points give 0.25. Items that are not equipment
// count as full. The test on `needed` avoids a division by zero and makes such an item full, but
// only once it has some points, as zero points return 0 before that. The result can pass 1.
float ExpShareOf(const ItemData& item) {
    if (!IsEquipment(item)) return 1;
    if (item.itemExp < 1) return 0;
    const int needed = CommonUtil::GetNeedExpOfLvUp(item.grade, item.mainTypeStr);
    return needed > 0 ? static_cast<float>(item.itemExp) / static_cast<float>(needed) : 1;
}

// The figure on the growth gauge: how far to the next level, or that there is no further to grow.
std::string GrowthFigureOf(float share) {
    // The cast cuts and does not round, so 0.999 reads "99%" and the full figure is left to "MAX".
    return share >= 1 ? "MAX" : Format("{0}%", static_cast<int>(share * 100));
}

// The fields run in a fixed order: index, level and enchant, then a pair for each option, then the
// skill and its level. Index 1200 at level 5, enchant 7, with one option 3 of value 40 and no
// skill gives "1200:5:7:3:40:0:0". The options have no count of their own, so the skill is the
// last pair.
std::string ChatLinkOf(const ItemData& item) {
    std::string fields = Format("{0}:{1}:{2}", item.index(), int{item.itemLevel}, int{item.itemEnchat_Level});
    for (const ItemOption& option : item.options) fields += Format(":{0}:{1}", int{option.attr}, option.value);
    fields += Format(":{0}:{1}", item.Skill_Index, int{item.Skill_level});
    return CommonUtil::GetGradeNameColor(Format("[url=itemIndex:{0}][{1}][/url]", fields, item.item_name), item.grade);
}

}  // namespace

void ItemPage::Describe(Type<ItemPage>& type) {
    type.Base<ItemSheet>();
    type.Field("equipBtn", &ItemPage::equipBtn);
    type.Field("equipBtnLabel", &ItemPage::equipBtnLabel);
    type.Field("BtnGrown", &ItemPage::BtnGrown);
    type.Field("lockIcon", &ItemPage::lockIcon);
    type.Field("label_transcend_count", &ItemPage::label_transcend_count);
    type.Field("slider_value", &ItemPage::slider_value);
    type.Field("label_growth", &ItemPage::label_growth);
    type.Field("label_battle_title", &ItemPage::label_battle_title);
    type.Method("EquipItem", &ItemPage::EquipItem);
    type.Method("OpenBlackSmith", &ItemPage::OpenBlackSmith);
    type.Method("LockItem", &ItemPage::LockItem);
    type.Method("ItemShare", &ItemPage::ItemShare);
    type.Method("SignatureSkillUP", &ItemPage::SignatureSkillUP);
    type.Method("ClickClose", &ItemPage::ClickClose);
}

void ItemPage::OnShow() {
    UIGameMenu::PushPopup(GetNode());
    // The skill popup may still be open from the last time the page was shown.
    CloseSkillInfo();
}

void ItemPage::SetInfo(const Shared<ItemData>& itemData) {
    // Must come first: it sets `data`, which all the lines below read.
    ShowItem(itemData, Bonuses::Itemised);
    itemName->SetText(CommonUtil::GetGradeNameColor(data->item_name, data->grade));
    lockIcon->SetSprite(data->IsLocked() ? "icon_lock2" : "icon_unlock2");
    label_battle_title->SetActive(data->maintype != INVEN_TAB_TYPE::GENERAL);
    label_item_battlepoint->SetText(Format("{0:n0}", CommonUtil::GetItemBattlePoint(*data)));
    ShowOptions(data->options);
    ShowGrowth();
    ShowMainButton();
}

// Opening the blacksmith closes the screen that holds this page, so what it needs is taken first.
void ItemPage::OpenBlackSmith() {
    const Shared<ItemData> item = data;
    // The blacksmith opens on the tab that the bag stands on; without a bag, the item's own main
    // type serves as the tab.
    const int tab = UIInventory::instance ? UIInventory::instance->_tabStatusNum : static_cast<int>(item->maintype);
    UIGameMenu::instance->OpenMenu(UI_TYPE::BLACKSMITH);
    if (!UIBlackSmith::instance) return;
    UIBlackSmith::instance->SetItemData(item, tab);
    // An item at level 10 of 10 and enchant 3 of 10 goes to the enchant tab. One that can still
    // gain levels goes to the level-up tab, and so does one that is at the end of both.
    if (item->itemLevel >= item->itemLevelMAX && item->itemEnchat_Level < item->itemEnchantMax) {
        UIBlackSmith::instance->ClickTab(EnchantTabNum);
        if (!UIBlackSmith_Enchant::instance) return;
        UIBlackSmith_Enchant::instance->ClickTabToInsideInven(tab);
        UIBlackSmith_Enchant::instance->InsideItemEnchant(item);
    } else {
        UIBlackSmith::instance->ClickTab(LevelUpTabNum);
        if (!UIBlackSmith_Levelup::instance) return;
        UIBlackSmith_Levelup::instance->ClickTabToInsideInven(tab);
        UIBlackSmith_Levelup::instance->InsideItemLevelUp(item);
    }
}

// Takes the spare height between the last shown line and the buttons out of the frame. Heights and
// positions of the node are in local units but the rectangles compared are in world units, hence
// the scale. It does nothing before an item is set or when the node has no "Buttons" row.
void ItemPage::FitToContent(std::optional<float> footAtMost) {
    const Ref<Widget> frame = GetNode().Get<Widget>();
    const Ref<Node> buttonRow = GetNode().FindInTree("Buttons");
    const Ref<Widget> buttons = buttonRow ? buttonRow->Get<Widget>() : nullptr;
    if (!frame || !buttons || !data) return;
    const auto moveUp = [&](float by) {
        const Vec3 at = GetNode().LocalPosition();
        // The height changes by the same amount at both ends, so half of it as a shift keeps the
        // top in place: 100 shorter means 50 up.
        GetNode().SetLocalPosition({at.x, at.y + by / 2, at.z});
    };
    // A new height lays the page out afresh, so it is filled again.
    if (fittedBy_ > 0) {
        frame->SetHeight(frame->LocalRect().Size().y + fittedBy_);
        moveUp(-std::exchange(fittedBy_, 0.f));
        SetInfo(data);
    }
    const Rect world = frame->WorldRect();
    const float height = frame->LocalRect().Size().y;
    if (height <= 0 || world.Size().y <= 0) return;
    const float scale = height / world.Size().y;
    // With a height of 600 that is 1.5 in the world, the scale is 400. A distance of 0.5 between
    // content and buttons is then 200, and 176 can go once the gap is kept.
    float spare = (LowestShownY() - buttons->WorldRect().max.y) * scale - kGapAboveButtons;
    // The foot rises by as much as the page loses, so the loss is capped by the way from the foot
    // up to the limit.
    if (footAtMost) spare = std::min(spare, (*footAtMost - world.min.y) * scale);
    // Also ends here when the content already reaches the buttons and `spare` is negative; the
    // page then keeps its full height.
    if (spare < 1) return;
    fittedBy_ = std::floor(spare);
    frame->SetHeight(height - fittedBy_);
    moveUp(fittedBy_);
    SetInfo(data);
}

void ItemPage::LockItem() {
    Network_Send::instance->C2G_Item_Lock(*data);
}

void ItemPage::ItemShare() {
    // Made before the chat opens, so nothing of this page is read after the change of screen.
    const std::string link = ChatLinkOf(*data);
    UIGameMenu::instance->OpenMenu(UI_TYPE::CHAT);
    if (UIChat::instance) UIChat::instance->shareTextAdd(link);
}

// A pair takes two slot numbers in a row. If the first is 5, the result is 6 only when 5 is taken
// and 6 is free; with both free or both taken it is 5.
int ItemPage::EquipmentSlot() const {
    const int first = static_cast<int>(data->slotType);
    const auto isTaken = [](int slot) { return FindRecord(LocalPlayer()->activeItemList, &ItemData::slotNum, slot); };
    return ComesInPairs(data->slotType) && isTaken(first) && !isTaken(first + 1) ? first + 1 : first;
}

void ItemPage::Unequip() {
    SendUnequip(*data);
    PlayUISound("UI_Button_Select_01");
    ClickClose();
}

void ItemPage::Equip(int wornSlot) {
    PlayUISound("UI_Equip_01");
    SendEquip(*data, wornSlot);
    ClickClose();
}

void ItemPage::ShowGrowth() {
    ShowLevel(data->itemLevel);
    BtnGrown->SetActive(IsEquipment(*data));
    const float share = ExpShareOf(*data);
    slider_value->SetFillAmount(share);
    // What does not grow has a full gauge in its own fill that names no figure, so that it does not read as grown to
    // its end.
    const bool grows = IsEquipment(*data);
    label_growth->SetText(grows ? GrowthFigureOf(share) : "");
    label_transcend_count->SetActive(data->itemTrans_Count != 0);
    label_transcend_count->SetText(Format("초월{0}", int{data->itemTrans_Count}));
}

void ItemPage::ShowMainButton() {
    // A worn item keeps its button even if it does not fit the class, so that it can still be
    // taken off.
    equipBtn->SetActive(data->IsWorn() || FitsOwnClass(*data));
    if (data->IsWorn()) {
        equipBtnLabel->SetText("해제");
    } else {
        // The captions mean "use" for general items and "wear" for others; the one above means
        // "take off".
        equipBtnLabel->SetText(data->maintype == INVEN_TAB_TYPE::GENERAL ? "사용" : "장착");
    }
}

}  // namespace halcyra
