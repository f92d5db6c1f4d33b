// What the detail page and its twin for worn items have in common: an owned item at full length, with its buttons.
#pragma once

#include <optional>

#include "ui/screens/items/pages/item_sheet.h"

namespace halcyra {

class Button;

class ItemPage : public ItemSheet {
public:
    static void Describe(Type<ItemPage>& type);

    virtual void SetInfo(const Shared<ItemData>& itemData);
    bool IsShowing(int64_t itemUID) const { return ActiveSelf() && data && data->itemUID == itemUID; }

    // The main button: wear, take off or use.
    virtual void EquipItem() = 0;
    virtual void OpenBlackSmith();
    void LockItem();
    void ItemShare();
    void SignatureSkillUP() {}
    void ClickClose() { SetActive(false); }
    // Ends the page under what it shows, keeping its top, so that an item of few lines leaves no bare middle; its foot
    // stays at or below `footAtMost` (a height on the screen) when one is given.
    void FitToContent(std::optional<float> footAtMost = std::nullopt);

protected:
    void OnShow() override;

    // The first slot of the item's kind, or the second of a pair when only that one is free.
    int EquipmentSlot() const;
    void Unequip();
    void Equip(int wornSlot);

    Ref<Button> equipBtn;
    Ref<Label> equipBtnLabel;
    Ref<Button> BtnGrown;
    Ref<Sprite> lockIcon;

private:
    void ShowGrowth();
    void ShowMainButton();

    Ref<Label> label_transcend_count;
    Ref<Sprite> slider_value;
    Ref<Label> label_growth;
    Ref<Label> label_battle_title;
    float fittedBy_ = 0;  // how much shorter than its template the page stands
};

}  // namespace halcyra
