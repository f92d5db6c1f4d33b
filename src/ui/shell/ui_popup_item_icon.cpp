/*
 * Draws one item record into a slot's sprites and labels. Every way in ends at the `SetIcon` that
 * takes a record: an index or a table row is first turned into a new record, and `OpenUnder` also
 * fetches the slot from the pool. The record is kept, so that a later click can open the
 * information of the same item. The slot does not follow the record: after a change to it,
 * `SetIcon` has to be called again.
 */
#include "ui/shell/ui_popup_item_icon.h"

#include "data/records/item_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/display_names.h"
#include "data/util/item_kinds.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/screens/items/item_picture.h"
#include "ui/screens/items/ui_item_popup_info.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"

namespace halcyra {

HALCYRA_COMPONENT(UIPopupItemIcon);

void UIPopupItemIcon::Describe(Type<UIPopupItemIcon>& type) {
    type.Field("icon", &UIPopupItemIcon::icon);
    type.Field("level", &UIPopupItemIcon::level);
    type.Field("grade", &UIPopupItemIcon::grade);
    type.Field("gradeBg", &UIPopupItemIcon::gradeBg);
    type.Field("enchant", &UIPopupItemIcon::enchant);
    type.Field("count", &UIPopupItemIcon::count);
    type.Field("SkillHaveSpr", &UIPopupItemIcon::SkillHaveSpr);
    type.Field("vestedIcon", &UIPopupItemIcon::vestedIcon).Optional();
    type.Field("epicBg", &UIPopupItemIcon::epicBg).Optional();
    type.Field("nameLabel", &UIPopupItemIcon::nameLabel).Optional();
    type.Method("ClickIcon", &UIPopupItemIcon::ClickIcon);
}

Ref<UIPopupItemIcon> UIPopupItemIcon::OpenUnder(const Ref<Node>& parent, int itemIndex, int itemCount) {
    const Ref<Node> slot = UIObjectPool::instance->OpenUI(UI_TYPE::POPUPITEMICON, parent);
    if (!slot) return nullptr;
    auto item = MakeShared<ItemData>(itemIndex);
    // Set before `SetIcon`, which writes the count label from the record at once.
    item->itemCount = itemCount;
    const Ref<UIPopupItemIcon> shown = slot->Get<UIPopupItemIcon>();
    if (shown) shown->SetIcon(item);
    // `SetIcon` already shows the slot; this matters when the template's root lacks the component,
    // where the slot appears but the caller gets null.
    slot->SetActive(true);
    return shown;
}

void UIPopupItemIcon::SetIcon(const Shared<ItemData>& data) {
    SetActive(true);
    itemData = data;
    ShowItemPicture(*icon, *gradeBg, *data);
    ShowEpicRim(epicBg, *gradeBg, *data);
    ShowNumbers(*data);
    ShowMarks(*data);
    if (nameLabel) nameLabel->SetText(data->item_name);
}

void UIPopupItemIcon::SetIcon(int itemIndex) {
    SetIcon(MakeShared<ItemData>(itemIndex));
}

void UIPopupItemIcon::SetIcon(const XML_Item& tableData) {
    SetIcon(tableData.index);
}

void UIPopupItemIcon::ClickIcon() {
    // A slot that was never filled, or whose item the table lacks, ignores the click.
    if (!itemData || !GetTable<XML_Item_Table>()->Find(itemData->index())) return;
    if (const auto info = UIGameMenu::instance->Open<UIItemPopupInfo>(UI_TYPE::ITEMPOPUPINFO)) info->SetInfo(itemData);
}

void UIPopupItemIcon::ShowNumbers(const ItemData& item) {
    level->SetActive(HasLevel(item));
    // Levels below 1 read as 1, so a record with level 0 is shown as level 1. The text is written
    // even while the label is hidden.
    level->SetText(CommonUtil::LevelText(std::max<int>(item.itemLevel, 1)));
    enchant->SetText(HasLevel(item) ? EnchantTextOf(item) : "");
    // A single item gets no number: counts of 0 and 1 clear the label, and 2 is the first to be
    // written.
    count->SetText(item.itemCount > 1 ? CommonUtil::ConvertValueStringFormat(item.itemCount) : "");
}

void UIPopupItemIcon::ShowMarks(const ItemData& item) {
    SkillHaveSpr->SetActive(item.Skill_Index != 0);
    grade->SetSprite(GradeLetterOf(item));
    // A bound item without a grade letter does not get the mark.
    if (vestedIcon) vestedIcon->SetActive(HasGradeLetter(item) && IsBound(item));
}

}  // namespace halcyra
