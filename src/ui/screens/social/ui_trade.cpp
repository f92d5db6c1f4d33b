/*
 * Runs the trade window from its opening to its end. OnCreate resets the offer, fee and locks and
 * fills the bag list; after that the buttons check the local state and send requests, while the
 * Set and Register methods change the offer and lock state shown. An item is offered and locked
 * first, then the other side puts up gold and locks it, and with both locks set the trade button
 * appears. The flag isComplete decides whether hiding the window still sends a cancel.
 */
#include "ui/screens/social/ui_trade.h"

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "base/numbers.h"
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/network_send.h"
#include "net/protocol/item_codes.h"
#include "ui/hud/controls/ui_game_stick.h"
#include "ui/screens/social/ui_trade_chat.h"
#include "ui/screens/social/ui_trade_counter.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "world/guild/guild_manager.h"
#include "world/my_character.h"
#include "world/object_manager.h"
#include "world/social/trade_manager.h"

namespace halcyra {
namespace {

constexpr int kRulesText = 20028;
constexpr int kNoItemText = 20020;
constexpr int kGoldOfferedText = 20031;
constexpr int kNotLockedText = 20025;
constexpr int kOwnItemText = 20033;
constexpr int kTooPoorText = 5004;
constexpr int kLockedText = 20021;
constexpr int kNothingOfferedText = 20026;
constexpr int kOthersOfferText = 20027;
// Serves two conversions: a percentage to a fraction in NetAmount, and hundredths of a percent to
// percent in ComputeTax, where 150 becomes 1.5.
constexpr float kPercent = 0.01f;
constexpr uint32_t kUntradeableBits = IB_LOCKED | IB_VESTED;

// An item must pass every test: a table row that allows trading, not being worn, and neither of
// the two barring bits. An item without a row is left out.
bool IsTradeable(const ItemData& item) {
    const auto row = GetTable<TXGameTable::XML_Item_Table>()->Find(item.index());
    return row && row->trade == 1 && item.inventory() != IT_WEAR && (item.itemBit & kUntradeableBits) == 0;
}

}  // namespace

HALCYRA_COMPONENT(UITrade);

void UITrade::Describe(Type<UITrade>& type) {
    type.Base<TouchEffects<>>();
    type.Field("partnerPicture", &UITrade::partnerPicture);
    type.Field("partnerLabel", &UITrade::partnerLabel);
    type.Field("taxCaption", &UITrade::taxCaption);
    type.Field("taxTitle", &UITrade::taxTitle);
    type.Field("rulesLabel", &UITrade::rulesLabel);
    type.Field("itemRegisterLabel", &UITrade::itemRegisterLabel);
    type.Field("cashRegisterLabel", &UITrade::cashRegisterLabel);
    type.Field("cashLabel", &UITrade::cashLabel);
    type.Field("taxLabel", &UITrade::taxLabel);
    type.Field("itemNameLabel", &UITrade::itemNameLabel);
    type.Field("itemCountLabel", &UITrade::itemCountLabel);
    type.Field("offerIcon", &UITrade::offerIcon);
    type.Field("emptyOffer", &UITrade::emptyOffer);
    type.Field("itemInfo", &UITrade::itemInfo);
    type.Field("itemLockIcon", &UITrade::itemLockIcon);
    type.Field("diaLockIcon", &UITrade::diaLockIcon);
    type.Field("itemConfirmObj", &UITrade::itemConfirmObj);
    type.Field("diaConfirmObj", &UITrade::diaConfirmObj);
    type.Field("tradeBtn", &UITrade::tradeBtn);
    type.Field("lockBtn", &UITrade::lockBtn);
    type.Field("checkMark", &UITrade::checkMark);
    type.Field("itemGrid", &UITrade::itemGrid);
    type.Field("diaInput", &UITrade::diaInput);
    type.Field("chat", &UITrade::chat);
    type.Field("popupCount", &UITrade::popupCount);
    type.Field("popupItemCounter", &UITrade::popupItemCounter);
    type.Method("OpenPopupCount", &UITrade::OpenPopupCount);
    type.Method("ClickLockBtn", &UITrade::ClickLockBtn);
    type.Method("ClickTradeBtn", &UITrade::ClickTradeBtn);
    type.Method("RequestTrade", &UITrade::RequestTrade);
    type.Method("ClickCancelBtn", &UITrade::ClickCancelBtn);
    type.Method("OnChangeDiaValue", &UITrade::OnChangeDiaValue);
}

// Adds the base fee and the guild's share, then takes off reductions only if isTradeTaxDec is set
// for the player. For example, 10 + 5 gives 15; an achievement entry of 200 takes off 2 and a
// status value of 150 takes off 1.5, leaving 11.5 percent.
float UITrade::ComputeTax() {
    const GameDataInfo& data = HalcyraManager::instance->gameData;
    float tax = static_cast<float>(data.TradeTax) + static_cast<float>(GuildManager::instance->curTradeGuildTax);
    const Shared<PlayerData> own = LocalPlayer();
    if (!own || !own->isTradeTaxDec) return tax;
    const int step = ClientAchievementManager::instance->GetTaxSaleStep();
    // A step that the data has no entry for takes nothing off.
    if (step >= 0 && step < std::ssize(data.taxAchieveSaleList)) {
        tax -= static_cast<float>(data.taxAchieveSaleList[step]) * kPercent;
    }
    if (const CharacterStatus* status = MyCharacter::Status())
        tax -= static_cast<float>(status->trade_tax_dec) * kPercent;
    // Reductions may add up to more than the fee. A negative fee would make NetAmount pay out more
    // than was offered.
    return std::max(tax, 0.0f);
}

// At 5 percent, 125 gold has a fee of 6.25, which rounds to 6, and 119 remains.
int UITrade::NetAmount(int amount, float taxPercent) {
    const float fee = taxPercent * kPercent * static_cast<float>(amount);
    return amount - RoundHalfEven(fee);
}

void UITrade::OnCreate() {
    instance = this;
    if (UIGameMenu::instance) {
        // Other windows are closed before this node joins the popup list, so that the call doesn't
        // meet it there.
        UIGameMenu::instance->Close_Window();
        UIGameMenu::instance->uiPopupObjList.push_back(&GetNode());
    }
    if (UIGameStick::instance) {
        UIGameStick::instance->InitPad();
        // The stick stays off as long as the trade lasts; OnHide turns it on again.
        UIGameStick::instance->SetEnabled(false);
    }
    itemRegisterLabel->SetText("");
    cashRegisterLabel->SetText("");
    cashLabel->SetText("0");
    taxLabel->SetText("0");
    // A null owner leaves the owner's label alone, which is why the labels are cleared separately
    // above.
    SetRegisterItem(nullptr, nullptr);
    isRegisterDia = false;
    isComplete = false;
    isUserLock = isOtherLock = false;
    ShowPartner();
    ShowTax();
    popupCount->ClickCancelBtn();
    popupItemCounter->ClickCancelBtn();
    for (const Ref<Node>& mark : {checkMark, itemLockIcon, diaLockIcon, itemConfirmObj, diaConfirmObj}) {
        mark->SetActive(false);
    }
    // Both buttons are drawn from the lock flags, so this has to follow their reset.
    ShowTradeButton();
    ShowLockButton();
    SetTradeItemList();
}

void UITrade::OnStart() {
    itemGrid->RepositionAndRewind();
}

// Closed by its own buttons, by the back action or by the server: only a close of the player's own cancels.
void UITrade::OnHide() {
    // A node that is still active itself was hidden along with something above it, and the trade
    // goes on.
    if (GetNode().ActiveSelf()) return;
    // ClickCancelBtn and Finish set isComplete before they hide the window, so no second cancel
    // goes out and a finished trade isn't cancelled.
    if (!isComplete) Network_Send::instance->C2G_Trade_Cancel();
    isComplete = true;
    if (UIGameStick::instance) UIGameStick::instance->SetEnabled(true);
    GetNode().Destroy();
}

// The two arguments act separately. A null owner keeps the previous owner and label; a null item
// empties the offer and shows the placeholder, and the name and count texts are then left as they
// were, hidden with itemInfo.
void UITrade::SetRegisterItem(const Shared<ItemData>& item, const Shared<ObjectData>& owner) {
    if (owner) {
        itemRegisterUser = owner;
        itemRegisterLabel->SetText(CommonUtil::LevelText(owner->status.level) + " " + owner->szName);
    }
    registerItem_ = item;
    isRegisterItem = static_cast<bool>(item);
    offerIcon->SetActive(isRegisterItem);
    itemInfo->SetActive(isRegisterItem);
    emptyOffer->SetActive(!isRegisterItem);
    if (!item) return;
    offerIcon->SetIcon(item);
    const bool isGeneral = item->maintype == INVEN_TAB_TYPE::GENERAL;
    itemNameLabel->SetText(isGeneral ? item->item_name : Format("Lv.{0}{1}", item->itemLevel, item->item_name));
    // A single item shows no count; three of them show "x 3".
    itemCountLabel->SetText(item->itemCount > 1 ? Format("x {0}", item->itemCount) : "");
}

void UITrade::RegisterCash(int amount, const Shared<ObjectData>& owner) {
    if (owner) {
        DiaRegisterUser = owner;
        cashRegisterLabel->SetText(CommonUtil::LevelText(owner->status.level) + " " + owner->szName);
    }
    // The amount has to be stored first, since SetRegisterDia formats CashCount and its text must
    // replace the plain digits written here.
    SetCashCount(amount);
    SetRegisterDia(true);
}

void UITrade::SetCashCount(int amount) {
    CashCount = amount;
    cashLabel->SetText(std::to_string(amount));
    // Uses the fee stored by ShowTax, so a changed fee shows only after ShowTax and another call
    // of this method.
    taxLabel->SetText(std::to_string(NetAmount(amount, tradeTax)));
}

// Clearing the flag doesn't touch the label, which keeps its last text.
void UITrade::SetRegisterDia(bool registered) {
    isRegisterDia = registered;
    if (registered) cashLabel->SetText(CommonUtil::ConvertValueStringFormat(CashCount));
}

// With 500 gold, "700" and an empty field both become 500, and "200" stays 200.
void UITrade::OnChangeDiaValue(const std::string& text) {
    const int gold = Truncate<int>(static_cast<double>(MyCharacter::Money(IMT_GOLD)));
    const std::optional<int> typed = ParseNumber<int>(text);
    const int amount = !typed || *typed > gold ? gold : *typed;
    // Written back only when the text differs. Should SetText raise a change of its own, the next
    // pass finds equal text and stops there.
    if (diaInput && diaInput->Text() != std::to_string(amount)) diaInput->SetText(std::to_string(amount));
    // Once gold is on offer the pane shows that offer, which is what the trade pays; the field no longer moves it.
    if (!isRegisterDia) SetCashCount(amount);
}

// Locks are only ever set here; OnCreate is what clears them. The side picks the flag, and the
// kind of offer picks the icon.
void UITrade::SetLock(bool isOwn, bool isGold) {
    (isOwn ? isUserLock : isOtherLock) = true;
    (isGold ? diaLockIcon : itemLockIcon)->SetActive(true);
    ShowTradeButton();
    ShowLockButton();
}

void UITrade::SetConfirm(bool isOwn, bool isGold) {
    (isOwn ? isUserConfirm : isOtherConfirm) = true;
    (isGold ? diaConfirmObj : itemConfirmObj)->SetActive(true);
}

void UITrade::Finish() {
    // Must precede SetActive, as hiding leads to OnHide, which would otherwise send a cancel.
    isComplete = true;
    SetActive(false);
}

void UITrade::OnRecvChat(const std::string& msg, bool isReverse, bool updateVisible) {
    chat->OnRecvChat(msg, isReverse, updateVisible);
}

// There is one mark, moved from icon to icon. If no row holds the item, it stays where it was.
void UITrade::SetCheckItem(int64_t uniqueId) {
    for (const Ref<UIPopupItemIcon>& icon : itemList.Rows()) {
        if (!icon->itemData || icon->itemData->itemUID != uniqueId) continue;
        checkMark->SetActive(true);
        checkMark->SetParent(&icon->GetNode());
        checkMark->SetLocalPosition(Vec3(0));
        return;
    }
}

// Opens the gold counter for the side that doesn't own the item. It needs an item on offer, no
// gold yet, at least one lock and enough gold for the minimum; the first condition not met is
// reported.
void UITrade::OpenPopupCount() {
    if (!isRegisterItem) return CommonUtil::OpenWarningMsg(kNoItemText);
    if (isRegisterDia) return CommonUtil::OpenWarningMsg(kGoldOfferedText);
    if (!isUserLock && !isOtherLock) return CommonUtil::OpenWarningMsg(kNotLockedText);
    if (OwnsOffer(itemRegisterUser)) return CommonUtil::OpenWarningMsg(kOwnItemText);
    // Money is compared unsigned, so a negative minimum is raised to 0 first; cast directly, it
    // would become a huge number that no player could reach.
    if (MyCharacter::Money(IMT_GOLD) < static_cast<uint64_t>(std::max(minTax, 0))) {
        return CommonUtil::OpenWarningMsg(kTooPoorText);
    }
    popupCount->Open();
}

// The stage of the trade decides what is locked: with only an item on offer its owner locks the
// item, with gold added the gold's owner locks the gold. The flag isn't set here but in SetLock,
// so a second click before that sends the request again.
void UITrade::ClickLockBtn() {
    if (isUserLock) return CommonUtil::OpenWarningMsg(kLockedText);
    if (!isRegisterItem && !isRegisterDia) return CommonUtil::OpenWarningMsg(kNothingOfferedText);
    if (isRegisterItem && !isRegisterDia) {
        if (!OwnsOffer(itemRegisterUser)) return CommonUtil::OpenWarningMsg(kOthersOfferText);
        return Network_Send::instance->C2G_Trade_Lock_Item();
    }
    if (isRegisterItem && isRegisterDia) {
        if (!OwnsOffer(DiaRegisterUser)) return CommonUtil::OpenWarningMsg(kOthersOfferText);
        Network_Send::instance->C2G_Trade_Lock_Diamond();
    }
}

// The item's owner confirms at once. The paying side is first warned that the item will be bound
// to it, and the box calls RequestTrade by name, so that name must stay registered in Describe.
void UITrade::ClickTradeBtn() {
    if (OwnsOffer(itemRegisterUser)) return Network_Send::instance->C2G_Trade_Confirm_Item();
    UIMessageBox_TwoButton::Open("거래 진행 시 아이템이 귀속 됩니다.\n계속 진행 하시겠습니까?", "RequestTrade",
                                 &GetNode(), UIMessageBox_TwoButton::TwoButtonType::OK, "경고");
}

void UITrade::RequestTrade() {
    Network_Send::instance->C2G_Trade_Confirm_Diamond();
}

void UITrade::ClickCancelBtn() {
    // Set first, so that OnHide doesn't send the cancel a second time.
    isComplete = true;
    Network_Send::instance->C2G_Trade_Cancel();
    SetActive(false);
}

void UITrade::ShowPartner() {
    const TradeManager& manager = *TradeManager::instance;
    const Shared<ObjectData> partner = ObjectManager::instance->GetObject(manager.tradeTargetOid);
    if (!partner) return partnerLabel->SetText("");
    partnerLabel->SetText(CommonUtil::LevelText(partner->status.level) + "\n" + partner->szName);
    // Picture names count from 1: class 0 gives "character_01", which also serves a partner
    // without player data.
    const int pcClass = partner->playerData() ? partner->playerData()->charType.byClass : 0;
    partnerPicture->SetSprite(Format("character_0{0}", pcClass + 1));
}

void UITrade::ShowTax() {
    tradeTax = ComputeTax();
    minTax = HalcyraManager::instance->gameData.TradeMinValue;
    const std::string caption = Format("수수료 {0}%", tradeTax);
    taxCaption->SetText(caption);
    taxTitle->SetText(caption);
    if (const std::string rules = CommonUtil::GetSystemStr(kRulesText); !rules.empty()) {
        // The text's {0} receives the fee in percent and {1} the least amount of gold.
        rulesLabel->SetText(Format(rules, tradeTax, minTax));
    }
}

void UITrade::SetTradeItemList() {
    std::vector<Shared<ItemData>> tradeable;
    if (const Shared<PlayerData> own = LocalPlayer()) {
        for (const auto& [uid, item] : own->itemList) {
            if (item && IsTradeable(*item)) tradeable.push_back(item);
        }
    }
    // Named by the item's index, as a player tells them apart.
    itemList.Show(
        tradeable, [](UIPopupItemIcon& icon, const Shared<ItemData>& item) { icon.SetIcon(item); },
        [](const Shared<ItemData>& item) { return std::to_string(item->index()); });
    itemGrid->RepositionAndRewind();
}

// Shown only while both sides are locked; one lock isn't enough.
void UITrade::ShowTradeButton() {
    tradeBtn->SetActive(isUserLock && isOtherLock);
}

void UITrade::ShowLockButton() {
    lockBtn->SetSprite(isUserLock ? "button" : "button_blue");
    if (const Ref<Node> icon = lockBtn->GetNode().Find("Icon")) icon->SetActive(isUserLock);
    if (const auto widget = lockBtn->GetNode().Get<Widget>()) widget->Reflow();
}

// The null test matters when there is no local character either: two nulls would compare equal,
// and an offer without an owner would count as the player's own.
bool UITrade::OwnsOffer(const Shared<ObjectData>& owner) const {
    return owner && owner == LocalObject();
}

}  // namespace halcyra
