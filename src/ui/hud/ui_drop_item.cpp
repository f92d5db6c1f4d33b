/*
 * Fills a feed row with an item's icon and name and replays its tweens; the row is activated
 * first, and EndTween, registered by name, switches it off again.
 */
#include "ui/hud/ui_drop_item.h"

#include "data/records/item_data.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "ui/screens/items/ui_item_icon.h"

namespace halcyra {

HALCYRA_COMPONENT(UIDropItem);

void UIDropItem::Describe(Type<UIDropItem>& type) {
    type.Field("itemicon", &UIDropItem::itemicon);
    type.Field("itemName", &UIDropItem::itemName);
    type.Method("EndTween", &UIDropItem::EndTween);
}

void UIDropItem::SetDropItem(const Shared<ItemData>& data) {
    SetActive(true);
    itemicon->SetItemData(data);
    itemName->SetText(data->item_name);
    RestartTweens(GetNode());
}

}  // namespace halcyra
