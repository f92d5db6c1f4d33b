// One row of the HUD's feed of looted items.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class ItemData;
class Label;
class UIItemIcon;

class UIDropItem : public Component {
public:
    static void Describe(Type<UIDropItem>& type);

    // The row plays its tweens, and then hides itself.
    void SetDropItem(const Shared<ItemData>& data);

private:
    void EndTween() { SetActive(false); }

    Ref<UIItemIcon> itemicon;
    Ref<Label> itemName;
};

}  // namespace halcyra
