/*
 * Fills one row of a list of dropped items from an item index and a flag for bosses. The icon
 * component works out the level text, and the row then moves that text to its own label if the
 * layout has one.
 */
#include "ui/hud/maps/ui_world_map_dropitem_list_item.h"

#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "engine/ui/label.h"
#include "ui/shell/ui_popup_item_icon.h"

namespace halcyra {

HALCYRA_COMPONENT(UIWorldMapDropitemListItem);

void UIWorldMapDropitemListItem::Describe(Type<UIWorldMapDropitemListItem>& type) {
    type.Field("itemicon", &UIWorldMapDropitemListItem::itemicon);
    type.Field("nameLabel", &UIWorldMapDropitemListItem::nameLabel);
    type.Field("bossObj", &UIWorldMapDropitemListItem::bossObj).Optional();
    type.Field("levelLabel", &UIWorldMapDropitemListItem::levelLabel).Optional();
}

void UIWorldMapDropitemListItem::setData(int itemindex, bool isBoss) {
    itemicon->SetIcon(itemindex);
    const auto items = GetTable<TXGameTable::XML_Item_Table>();
    if (const auto item = items ? items->Find(itemindex) : nullptr) nameLabel->SetText(item->name);
    if (bossObj) bossObj->SetActive(isBoss);
    if (!levelLabel) return;
    // The level is read back from the icon, so SetIcon has to run first. The icon's own copy is
    // hidden last, after its state and text have been taken over.
    levelLabel->SetActive(itemicon->level->ActiveSelf());
    levelLabel->SetText(itemicon->level->Text());
    itemicon->level->SetActive(false);
}

}  // namespace halcyra
