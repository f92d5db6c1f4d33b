// The popup that sells one item, or a part of a stack.
#pragma once

#include "data/records/item_data.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Input;
class Label;
class Slider;

// The template "UI/Items/SellPopup" is there to be included.
class UIInvenSellItem : public UIPopupBase {
public:
    static void Describe(Type<UIInvenSellItem>& type);

    void Open(const Shared<ItemData>& data);

    void ChangeBuyValue(float value);
    void OnChangeCount(const std::string& strCount);
    // "0" to "2" raise the count by 1, by 10 and to the stack; "3" to "5" lower it in the same way.
    void ClickCountBtn(const std::string& name);
    void ClickSellOK();
    void ClickClose() { Hide(); }

private:
    enum class Source { Code, Slider, Input };

    // Limits the count, and shows it in the controls that it did not come from.
    void ChooseCount(int64_t wanted, Source source);
    int64_t Total() const { return int64_t{m_nCount} * _selectItemData->sellPrice; }
    // What the bag holds of the item now.
    int HeldCount() const;

    Ref<Node> goBundleSellUI;
    Ref<Label> label_name;
    Ref<Label> label_count;
    Ref<Label> label_maxCount;
    Ref<Label> labe_sellprice;
    Ref<Slider> _uiSlider;
    Ref<Input> input_count;

    Shared<ItemData> _selectItemData;
    int m_nCount = 1;
    int m_nMaxCount = 1;
    // The controls report what the code sets too.
    bool isSettingControls_ = false;
};

}  // namespace halcyra
