/*
 * Ties a weapon button to an item index: SetItem stores it with the picture, and a click hands it
 * to UICharacterSelect.
 */
#include "app/class_tree/ui_class_tree_item.h"

#include "app/class_tree/ui_character_select.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "engine/ui/button.h"

namespace halcyra {

HALCYRA_COMPONENT(UIClassTreeItem);

void UIClassTreeItem::Describe(Type<UIClassTreeItem>& type) {
    type.Field("selectObj", &UIClassTreeItem::selectObj);
    type.Method("ClickItem", &UIClassTreeItem::ClickItem);
}

void UIClassTreeItem::SetItem(int itemIndex) {
    index_ = itemIndex;
    // An item without a row keeps the button's present picture, but its index still counts.
    if (const auto item = GetTable<XML_Item_Table>()->Find(itemIndex)) Get<Button>()->SetSprite(item->itemicon);
}

void UIClassTreeItem::ClickItem() const {
    UICharacterSelect::instance->ClickTreeWeaphon(index_);
}

}  // namespace halcyra
