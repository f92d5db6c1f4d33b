// The window of a trade with another player: the player's tradeable items, the item and the gold on offer, the fee
// that the server takes from the gold, the lock and trade buttons, and a chat with the partner.
#pragma once

#include <cstdint>
#include <string>

#include "base/checked.h"
#include "ui/screens/common/row_list.h"
#include "ui/shell/touch_effects.h"
#include "ui/shell/ui_popup_item_icon.h"

namespace halcyra {

class Grid;
class Input;
class ItemData;
class Label;
class ObjectData;
class Sprite;
class UITradeChat;
class UITradeCounter;

class UITrade : public TouchEffects<> {
public:
    static inline Ref<UITrade> instance;
    static void Describe(Type<UITrade>& type);

    // The fee in percent, for a map's reductions and the castle owner's share; and the least gold that may be offered.
    static float ComputeTax();
    // What the item's owner receives of `amount` at `taxPercent`: the fee is rounded, halves to even.
    static int NetAmount(int amount, float taxPercent);

    // --- What the answers set ---

    Shared<ItemData> registerItem() const { return registerItem_; }
    void SetRegisterItem(const Shared<ItemData>& item, const Shared<ObjectData>& owner);
    // The gold that `owner` put up.
    void RegisterCash(int amount, const Shared<ObjectData>& owner);
    // Shows the amount and what the item's owner would receive of it.
    void SetCashCount(int amount);
    // With gold on offer, the amount shows with thousands separators.
    void SetRegisterDia(bool registered);
    void SetLock(bool isOwn, bool isGold);
    void SetConfirm(bool isOwn, bool isGold);
    // The trade is over; the window closes without telling the server to cancel.
    void Finish();
    void OnRecvChat(const std::string& msg, bool isReverse, bool updateVisible);
    // The window's own gold field: no number, or more than the player has, is all of the player's gold.
    void OnChangeDiaValue(const std::string& text);
    // Marks the bag's icon of the item on offer.
    void SetCheckItem(int64_t uniqueId);

    // --- Buttons ---

    void OpenPopupCount();
    void ClickLockBtn();
    void ClickTradeBtn();
    void RequestTrade();
    void ClickCancelBtn();

    float tradeTax = 0;
    int minTax = 0;
    bool isRegisterItem = false;
    bool isRegisterDia = false;
    int CashCount = 0;
    bool isUserLock = false;
    bool isOtherLock = false;
    bool isUserConfirm = false;
    bool isOtherConfirm = false;
    bool isComplete = false;
    Shared<ObjectData> itemRegisterUser;
    Shared<ObjectData> DiaRegisterUser;

    Ref<Sprite> partnerPicture;
    Ref<Label> partnerLabel;
    Ref<Label> taxCaption;
    Ref<Label> taxTitle;
    Ref<Label> rulesLabel;
    Ref<Label> itemRegisterLabel;
    Ref<Label> cashRegisterLabel;
    Ref<Label> cashLabel;
    Ref<Label> taxLabel;
    Ref<Label> itemNameLabel;
    Ref<Label> itemCountLabel;
    Ref<UIPopupItemIcon> offerIcon;
    Ref<Node> emptyOffer;
    Ref<Node> itemInfo;
    Ref<Node> itemLockIcon;
    Ref<Node> diaLockIcon;
    Ref<Node> itemConfirmObj;
    Ref<Node> diaConfirmObj;
    Ref<Node> tradeBtn;
    // Blue and bare until the own offer is locked, then plain with the lock on it.
    Ref<Sprite> lockBtn;
    Ref<Node> checkMark;
    Ref<Grid> itemGrid;
    Ref<Input> diaInput;
    Ref<UITradeChat> chat;
    Ref<UITradeCounter> popupCount;
    Ref<UITradeCounter> popupItemCounter;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnHide() override;

    void ShowPartner();
    void ShowTax();
    void SetTradeItemList();
    void ShowTradeButton();
    void ShowLockButton();
    bool OwnsOffer(const Shared<ObjectData>& owner) const;

    Shared<ItemData> registerItem_;
    RowList<UIPopupItemIcon> itemList{UI_TYPE::POPUPITEMICON, itemGrid};
};

}  // namespace halcyra
