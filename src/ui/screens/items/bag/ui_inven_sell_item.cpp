/*
 * Lets the player choose how many of an item to sell through a slider, a text field or step
 * buttons, and sends the sale. These inputs all pass through ChooseCount, which limits the number
 * and brings the other controls into line with it. Open must set the item first, as the count and
 * total depend on it. Confirming checks the count against the bag again before the request goes
 * out.
 */
#include "ui/screens/items/bag/ui_inven_sell_item.h"

#include "base/numbers.h"
#include "data/util/display_names.h"
#include "data/util/item_kinds.h"
#include "data/util/system_text.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "net/network_send.h"
#include "ui/screens/common/purse.h"
#include "ui/screens/guardians/ui_guardian_book_manager.h"
#include "ui/screens/items/ui_inventory.h"

namespace halcyra {
namespace {

constexpr int64_t kWholeStack = std::numeric_limits<int>::max();
// The steps are 64-bit, so adding a whole stack to the current count can't overflow; ChooseCount
// then cuts the result to the allowed range.
constexpr int64_t kButtonSteps[] = {1, 10, kWholeStack, -1, -10, -kWholeStack};
constexpr int kNoCountText = 6307;

}  // namespace

HALCYRA_COMPONENT(UIInvenSellItem);

void UIInvenSellItem::Describe(Type<UIInvenSellItem>& type) {
    type.Base<UIPopupBase>();
    type.Field("goBundleSellUI", &UIInvenSellItem::goBundleSellUI);
    type.Field("label_name", &UIInvenSellItem::label_name);
    type.Field("label_count", &UIInvenSellItem::label_count);
    type.Field("label_maxCount", &UIInvenSellItem::label_maxCount);
    type.Field("labe_sellprice", &UIInvenSellItem::labe_sellprice);
    type.Field("_uiSlider", &UIInvenSellItem::_uiSlider);
    type.Field("input_count", &UIInvenSellItem::input_count);
    type.Method("ChangeBuyValue", &UIInvenSellItem::ChangeBuyValue);
    type.Method("OnChangeCount", &UIInvenSellItem::OnChangeCount);
    type.Method("ClickCountBtn", &UIInvenSellItem::ClickCountBtn);
    type.Method("ClickSellOK", &UIInvenSellItem::ClickSellOK);
    type.Method("ClickClose", &UIInvenSellItem::ClickClose);
}

void UIInvenSellItem::Open(const Shared<ItemData>& data) {
    const bool isStack = data->maintype == INVEN_TAB_TYPE::GENERAL;
    _selectItemData = data;
    // At least 1, because ChooseCount divides by this maximum to place the slider.
    m_nMaxCount = isStack ? std::max(data->itemCount, 1) : 1;
    label_name->SetText(CommonUtil::GetGradeNameColor(data->item_name, data->grade));
    label_maxCount->SetText(std::to_string(m_nMaxCount));
    goBundleSellUI->SetActive(isStack);
    SetActive(true);
    Get<Widget>()->Reflow();
    ChooseCount(m_nMaxCount, Source::Code);
}

void UIInvenSellItem::ChangeBuyValue(float value) {
    // A half goes to the even neighbour: half of a stack of 5 is 2.5, which becomes 2.
    ChooseCount(RoundHalfEven(static_cast<float>(m_nMaxCount) * value), Source::Slider);
}

void UIInvenSellItem::OnChangeCount(const std::string& strCount) {
    // Text that isn't a number, such as an emptied field, counts as 0.
    ChooseCount(ParseNumber<int64_t>(strCount).value_or(0), Source::Input);
}

void UIInvenSellItem::ClickCountBtn(const std::string& name) {
    // An unreadable name becomes -1, which InRange turns away.
    const int button = ParseNumber<int>(name).value_or(-1);
    if (InRange(kButtonSteps, button)) ChooseCount(m_nCount + kButtonSteps[button], Source::Code);
}

void UIInvenSellItem::ClickSellOK() {
    if (!_selectItemData || HeldCount() == 0) return ClickClose();
    // The stack may have shrunk since the count was chosen, as when the pad drinks a potion of it.
    ChooseCount(std::min<int64_t>(m_nCount, HeldCount()), Source::Code);
    // A count of none sells nothing: the box stays for another count rather than closing as if it had sold.
    if (m_nCount == 0) return CommonUtil::OpenWarningMsg(kNoCountText);
    if (_selectItemData->sellPrice > 0 && RefuseGoldOverflow(Total())) return;
    // Taking the item out of the member makes a second confirmation merely close the box instead
    // of sending again. Total and HeldCount read that member, so they must be called before this.
    const Shared<ItemData> item = std::exchange(_selectItemData, nullptr);
    Network_Send::instance->C2G_ITEM_SELL_Packet(1, item->itemUID, item->inventory(), item->slotNum, m_nCount);
    if (UIInventory::instance) {
        UIInventory::instance->CloseItemInfo();
    } else if (UIGuardianBookManager::instance) {
        UIGuardianBookManager::instance->CloseItemInfo();
    }
    ClickClose();
}

// Nothing, once the item has left the bag.
int UIInvenSellItem::HeldCount() const {
    const Shared<ItemData> held = FindOwnedItem(_selectItemData->itemUID);
    if (!held) return 0;
    return held->maintype == INVEN_TAB_TYPE::GENERAL ? held->itemCount : 1;
}

void UIInvenSellItem::ChooseCount(int64_t wanted, Source source) {
    // Setting a control below makes it report back into this method; the flag stops that report
    // from choosing a count again.
    if (isSettingControls_ || !_selectItemData) return;
    const int price = _selectItemData->sellPrice;
    // Keeps the proceeds within kMostGold. If the gold limit divided by the price is 40, a stack
    // of 99 offers at most 40. A price of zero skips the division.
    const int64_t most = price > 0 ? std::min<int64_t>(m_nMaxCount, kMostGold / price) : m_nMaxCount;
    m_nCount = static_cast<int>(std::clamp<int64_t>(wanted, 0, most));
    label_count->SetText(std::to_string(m_nCount));
    labe_sellprice->SetText(std::to_string(Total()));

    isSettingControls_ = true;
    // Text being typed is left alone unless it was out of range: 150 typed for a freely sellable
    // stack of 99 is replaced by 99, while 50 stays as typed.
    if (source != Source::Input || m_nCount != wanted) input_count->SetText(std::to_string(m_nCount));
    if (source != Source::Slider) _uiSlider->SetValue(static_cast<float>(m_nCount) / static_cast<float>(m_nMaxCount));
    isSettingControls_ = false;
}

}  // namespace halcyra
