/*
 * Extends the item icon with a mark for a worn costume, set each time the icon gets its data.
 */
#include "ui/screens/items/ui_costume_icon.h"

namespace halcyra {

HALCYRA_COMPONENT(UICostumeIcon);

void UICostumeIcon::Describe(Type<UICostumeIcon>& type) {
    type.Base<UIItemIcon>();
    type.Field("equipicon", &UICostumeIcon::equipicon);
    type.Field("checkicon", &UICostumeIcon::checkicon);
    type.Method("clickitem", &UICostumeIcon::clickitem);
}

void UICostumeIcon::SetItemData(const Shared<ItemData>& data, std::string_view atlas) {
    UIItemIcon::SetItemData(data, atlas);
    equipicon->SetActive(data->IsWorn());
    // Hidden on each fill, so an icon that is used again does not keep an old check mark.
    checkicon->SetActive(false);
}

}  // namespace halcyra
