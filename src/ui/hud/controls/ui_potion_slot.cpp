/*
 * Ties one bag record to a pad button and turns a press, or the automatic click, into an item-use
 * packet. Both clicks check `itemData_`, which is null for an empty slot, and then hand over to
 * Drink(). Drink() starts a local countdown in `time_` and `coolTime_`, which UpdatePotion() runs
 * down and draws. The count is not lowered here but read again from the record.
 */
#include "ui/hud/controls/ui_potion_slot.h"

#include "app/halcyra_manager.h"
#include "characters/char_animator.h"
#include "data/tables/item_table.h"
#include "engine/scene/game_time.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "presentation/effects/char_events.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/screens/items/ui_store.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

constexpr int kSilencedText = 20068;
constexpr const char* kPotionTab = "2";
constexpr const char* kHpEffect = "Assets/Design/Fx/Prefabs/Scene_Fx/hp_eff.prefab";
constexpr const char* kMpEffect = "Assets/Design/Fx/Prefabs/Scene_Fx/mp_eff.prefab";

bool IsSilenced() {
    return LocalObject() && LocalObject()->HasBuffState(BSF_SILENCE);
}

void OpenPotionTab() {
    if (!UIGameMenu::instance) return;
    UIGameMenu::instance->OpenMenu(UI_TYPE::STORE);
    if (UIStore::instance) UIStore::instance->ChangeTab(kPotionTab);
}

}  // namespace

HALCYRA_COMPONENT(UIPotionSlot);

// A running cool-down is left alone, so a potion put in during it waits out the rest.
void UIPotionSlot::SetItemID(int64_t itemID) {
    itemID_ = itemID;
    itemData_ = LocalPlayer() ? LocalPlayer()->itemList.Get(itemID) : nullptr;
    iconSpr->SetActive(static_cast<bool>(itemData_));
    ShowIcon(itemData_ ? itemData_->itemicon : "item_slot");
    RefreshSlotCount();
}

void UIPotionSlot::UpdatePotion() {
    // The last potion of a stack takes its record out of the bag.
    if (itemData_ && LocalPlayer() && LocalPlayer()->itemList.Get(itemID_) != itemData_) SetItemID(itemID_);

    // With 4 of 10 seconds left the fill is 1 - 4 / 10 = 0.6. The test on `coolTime_` also keeps
    // the division away from zero.
    const bool isCooling = itemData_ && time_ > 0 && coolTime_ > 0;
    if (isCooling) time_ -= Time::Delta();
    SetFillAmount(isCooling ? 1 - time_ / coolTime_ : 0);
    if (itemData_ && !isCooling && UIGamePad::instance) UIGamePad::instance->UpdatePotion();
    RefreshSlotCount();
}

void UIPotionSlot::RefreshSlotCount() {
    SetText(itemData_ ? std::to_string(itemData_->itemCount) : "");
}

// Asks for the same conditions as a press, but gives up without the store or a chat message.
void UIPotionSlot::OnAutoClick() {
    if (time_ <= 0 && itemData_ && !IsSilenced()) Drink();
}

void UIPotionSlot::OnClickBtn() {
    if (!itemData_) return OpenPotionTab();
    if (time_ > 0) return;
    if (IsSilenced()) return ChatManager::instance->SendSystemMsg(kSilencedText);
    Drink();
}

// Needs `itemData_` to be set. An item with both effects counts as an HP potion throughout: its
// bar, cool time and effect. A full bar returns before the cool-down starts or a packet goes out.
void UIPotionSlot::Drink() {
    const Shared<ObjectData> player = LocalObject();
    const Row<XML_Item_Effect> use = itemData_->item_Effect;
    if (!player || !use) return;
    const bool heals = !use->iut_potion_hp_pt.empty();
    if (!heals && use->iut_potion_mp_pt.empty()) return;
    const CharacterStatus& status = player->status;
    if (heals ? status.cur_hp >= status.max_hp() : status.cur_mp >= status.max_mp()) return;

    const GameDataInfo& rules = HalcyraManager::instance->gameData;
    const auto seconds = static_cast<float>(heals ? rules.hp_potion_cooltime : rules.mp_potion_cooltime);
    // The reduction is a share of kFullRate: a quarter of it turns 20 seconds into 15.
    coolTime_ = seconds * (1 - static_cast<float>(status.use_potion_cool_time_dec) / kFullRate);
    time_ = coolTime_;
    Network_Send::instance->C2G_ITEM_USE_Packet(itemID_, itemData_->inventory(), itemData_->slotNum,
                                                itemData_->index());

    PlayUISound("UI_ItemUes_01");
    if (const Ref<CharEvents> events = player->animator ? player->animator->charEvent() : nullptr) {
        events->CreateEffectObj(heals ? kHpEffect : kMpEffect, false, player->gameObject, 0, true);
    }
}

}  // namespace halcyra
