// The popup that buys a chosen number of bag slots.
#pragma once

#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Label;
class Slider;

class UIInvenExtend : public UIPopupBase {
public:
    static void Describe(Type<UIInvenExtend>& type);

    void OnOpen() { SetActive(true); }
    void ClickClose() { Hide(); }
    // `value` is a share of the slots that can still be bought.
    void ChangeBuyValue(float value);
    void ClickExtendOK();

private:
    void OnShow() override;

    Ref<Slider> _uiSlider;
    Ref<Label> label_CurrentCount;
    Ref<Label> label_NextSlotCount;
    Ref<Label> label_NeedCost;

    int m_CurrentSlot = 0;
    int m_MaxSlot = 0;
    int m_nExtendCost = 0;  // for each slot
    int m_buyCount = 0;
};

}  // namespace halcyra
