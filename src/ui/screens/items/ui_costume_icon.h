// The icon of a costume, which also marks one that is worn.
#pragma once

#include "ui/screens/items/ui_item_icon.h"

namespace halcyra {

// Also marks a costume that is worn.
class UICostumeIcon : public UIItemIcon {
public:
    static void Describe(Type<UICostumeIcon>& type);

    using UIItemIcon::SetItemData;
    void SetItemData(const Shared<ItemData>& data, std::string_view atlas = {}) override;
    void clickitem() {}

    Ref<Node> equipicon;
    Ref<Node> checkicon;
};

}  // namespace halcyra
