// The count popups of the trade window: how many pieces of a stack to offer, or how much gold. The two are one
// counter; what differs is data: the steps of its buttons, how its slider rounds, its limit and what its OK sends.
#pragma once

#include <array>
#include <string>

#include "base/checked.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Input;
class ItemData;
class Label;
class Slider;

class UITradeCounter : public TouchEffects<> {
public:
    static void Describe(Type<UITradeCounter>& type);

    enum class Kind { Item, Gold };

    // The item counter, for a stack.
    void Open(const Shared<ItemData>& item);
    // The gold counter, up to the player's gold.
    void Open();

    void OnchanageValue(const std::string& text);
    void OnChanageSliderValue(float position);
    // By the button's name: "0" to "5" add a small and a large step, take all, take back both steps, or clear.
    void ClickCountBtn(const std::string& name);
    void ClickOkBtn();
    void ClickCancelBtn();

    Kind kind = Kind::Item;
    Shared<ItemData> itemData;
    int maxCount = 0;
    int resultCount = 0;

    Ref<Label> maxLabel;
    Ref<Input> input;
    Ref<Slider> slider;
    Ref<Label> countLabel;

private:
    void Update() override;
    // The Backspace key takes the last figure off the field while the counter is shown, even without the keyboard.
    void Backspace();
    void Show(int most);
    // Writes the chosen count everywhere but into the field the player is typing in.
    void SetResult(int count, bool fromField);
    std::array<int, 2> Steps() const;

    bool isWriting_ = false;
};

}  // namespace halcyra
