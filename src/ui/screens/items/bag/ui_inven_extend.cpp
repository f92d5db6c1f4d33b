/*
 * Turns the slider's position into a number of bag slots and shows the resulting size and price.
 * Each opening reads the limits and price again and starts from nothing chosen; confirming sends a
 * request for the chosen count and closes the popup.
 */
#include "ui/screens/items/bag/ui_inven_extend.h"

#include "app/halcyra_manager.h"
#include "base/numbers.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "net/network_send.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIInvenExtend);

void UIInvenExtend::Describe(Type<UIInvenExtend>& type) {
    type.Base<UIPopupBase>();
    type.Field("_uiSlider", &UIInvenExtend::_uiSlider);
    type.Field("label_CurrentCount", &UIInvenExtend::label_CurrentCount);
    type.Field("label_NextSlotCount", &UIInvenExtend::label_NextSlotCount);
    type.Field("label_NeedCost", &UIInvenExtend::label_NeedCost);
    type.Method("OnOpen", &UIInvenExtend::OnOpen);
    type.Method("ClickClose", &UIInvenExtend::ClickClose);
    type.Method("ChangeBuyValue", &UIInvenExtend::ChangeBuyValue);
    type.Method("ClickExtendOK", &UIInvenExtend::ClickExtendOK);
}

void UIInvenExtend::OnShow() {
    UIPopupBase::OnShow();
    const GameDataInfo& rules = HalcyraManager::instance->gameData;
    m_MaxSlot = rules.inventory_max_num;
    m_nExtendCost = rules.inventory_expand_price;
    // Capped at the maximum so that the number of slots left to buy can't be negative.
    m_CurrentSlot = std::min(LocalPlayer()->MY_INVENTORY_COUNT, m_MaxSlot);
    label_CurrentCount->SetText(std::to_string(m_CurrentSlot));
    _uiSlider->SetValue(0);
    // Clears the count of the previous opening without relying on the slider to report its reset.
    ChangeBuyValue(0);
}

void UIInvenExtend::ChangeBuyValue(float value) {
    // With 80 slots of 200 and a value of 0.5, 120 * 0.5 gives 60 to buy, and the next count shows
    // 140. Fractions of a slot are cut off.
    m_buyCount = Truncate(static_cast<float>(m_MaxSlot - m_CurrentSlot) * value);
    label_NextSlotCount->SetText(std::to_string(m_CurrentSlot + m_buyCount));
    label_NeedCost->SetText(CommonUtil::ConvertValueStringFormat(m_nExtendCost * m_buyCount));
}

void UIInvenExtend::ClickExtendOK() {
    if (m_buyCount > 0) Network_Send::instance->C2G_INVENSLOT_EXTEND_Packet(m_buyCount);
    ClickClose();
}

}  // namespace halcyra
