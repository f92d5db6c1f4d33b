// The detail page of an owned item, from which it is worn, used, grown, sold, locked and shared.
#pragma once

#include "ui/screens/items/pages/item_page.h"

namespace halcyra {

// The template "UI/Items/ItemPage" is there to be included.
class UIInventoryInfoPage : public ItemPage {
public:
    static void Describe(Type<UIInventoryInfoPage>& type);

    // Also shows the page.
    void SetInfo(const Shared<ItemData>& itemData) override;

    void EquipItem() override;
    // The answer to the question about binding.
    void VestedEquip();
    // For items that are used in bulk this button uses up to ten.
    void OpenBlackSmith() override;
    void OpenSellPopup();
    void AllUseGuairdnCard();

private:
    void ShowGeneralItemButtons();
    void Wear();
    void Use();
    // How many of the stack to use; 0, after a warning, for none.
    int PrepareUse();
    int PrepareBoxOpening();

    Ref<Label> grownBtnLabel;
    Ref<Button> sellBtn;
    Ref<Button> AllUseGuardianBtn;
    Shared<ItemData> vestedData;
    int targetslot = 0;
};

}  // namespace halcyra
