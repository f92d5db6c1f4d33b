// A slot of the action pad that drinks the player's chosen HP or MP potion.
#pragma once

#include "ui/hud/controls/ui_cool_time_slot.h"

namespace halcyra {

class ItemData;

class UIPotionSlot : public UICoolTimeSlot {
public:
    // An id that the player does not own empties the slot.
    void SetItemID(int64_t itemID);
    int64_t itemID() const { return itemID_; }
    Shared<ItemData> itemData() const { return itemData_; }

    // One frame's step. The game flow calls it, so that potions cool down and are drunk while the HUD is hidden too.
    void UpdatePotion();
    void RefreshSlotCount();

    void OnAutoClick();
    // An empty slot leads to the store.
    void OnClickBtn() override;

private:
    void Drink();

    int64_t itemID_ = 0;
    Shared<ItemData> itemData_;
    float coolTime_ = 0;
    float time_ = 0;  // of the cool-down that is left
};

}  // namespace halcyra
