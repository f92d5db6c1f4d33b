// The slot that shows one owned item in the bag, the wardrobe and the lists of guardian cards.
#pragma once

#include "data/records/item_data.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;
class UIInventory;

// The template of INVENTORY_ITEM is 104 units square.
class UIInventoryItem : public Component {
public:
    static void Describe(Type<UIInventoryItem>& type);

    void SetItem(const Shared<ItemData>& item_data);
    // Makes it one of the bag's equipment slots, which need no worn mark. Call it after each drawing.
    void SetEquip();
    // The check mark of an item that is chosen for sale.
    void SetSelect(bool bValue) { checkObj->SetActive(bValue); }
    // The frame of the slot whose item the page beside the list shows.
    void SetPicked(bool isPicked);
    bool IsPicked() const;
    void ClearItem();

    // Goes to whichever screen is open.
    void ClickItem();

    Shared<ItemData> data;
    int64_t itemuid = 0;
    bool IsEquiped = false;
    bool bLeftWindow = false;

private:
    void ShowNumbers();
    void ShowMarks();
    // The worn (or owned) tag alone lies in the middle of the slot, as does the new tag alone; both lie one above the
    // other, the worn tag on top, about the middle.
    void StackTags();
    void ShowClassFrame();
    void TellBag(UIInventory& bag);

    Ref<Sprite> spr_item_icon;
    Ref<Sprite> spr_icon_grade;
    Ref<Sprite> spr_icon_gradeBG;
    Ref<Sprite> spr_icon_new;
    Ref<Sprite> spr_icon_haveSkill;
    Ref<Label> level;
    Ref<Label> upgrade;
    Ref<Label> count;
    Ref<Sprite> equip;
    Ref<Sprite> disableSpr;
    Ref<Node> checkObj;
    Ref<Node> pickedObj;
    Ref<Sprite> lockicon;
    Ref<Node> vestedicon;
    Ref<Sprite> epicBg;
};

}  // namespace halcyra
