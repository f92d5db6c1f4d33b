/*
 * Turns typing, the slider, the step buttons and the Backspace key into one count between 0 and
 * maxCount, then sends it as a trade offer. Both Open methods set the kind and reach Show, which
 * fixes the limit and starts from 0. After that each input works out a number, clamps it and hands
 * it to SetResult, which stores resultCount and brings the widgets into line. ClickOkBtn reads
 * only resultCount, so a new kind of input has to end in SetResult too.
 */
#include "ui/screens/social/ui_trade_counter.h"

#include <limits>

#include "base/format.h"
#include "base/numbers.h"
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "engine/platform/user_input.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "net/network_send.h"
#include "ui/screens/social/ui_trade.h"
#include "ui/shell/ui_game_menu.h"
#include "world/my_character.h"

namespace halcyra {
namespace {

constexpr int kTooFewPiecesText = 20037;
constexpr int kTooLittleGoldText = 20030;

// By the step button's name: add small, add large, all, less small, less large, none.
enum StepButton { kAddSmall, kAddLarge, kAll, kLessSmall, kLessLarge, kNone };

}  // namespace

HALCYRA_COMPONENT(UITradeCounter);

// The strings are the names that a template uses, so their spelling has to stay as it is. Only
// countLabel may be absent, which is why SetResult tests it and not the other widgets.
void UITradeCounter::Describe(Type<UITradeCounter>& type) {
    type.Base<TouchEffects<>>();
    type.Field("maxLabel", &UITradeCounter::maxLabel);
    type.Field("input", &UITradeCounter::input);
    type.Field("slider", &UITradeCounter::slider);
    type.Field("countLabel", &UITradeCounter::countLabel).Optional();
    type.Method("OnchanageValue", &UITradeCounter::OnchanageValue);
    type.Method("OnChanageSliderValue", &UITradeCounter::OnChanageSliderValue);
    type.Method("ClickCountBtn", &UITradeCounter::ClickCountBtn);
    type.Method("ClickOkBtn", &UITradeCounter::ClickOkBtn);
    type.Method("ClickCancelBtn", &UITradeCounter::ClickCancelBtn);
}

// An empty item gives a limit of 0, so ClickOkBtn stops at its warning before it reads itemData.
// The label is written after Show because Show sets maxCount.
void UITradeCounter::Open(const Shared<ItemData>& item) {
    kind = Kind::Item;
    itemData = item;
    Show(item ? item->itemCount : 0);
    maxLabel->SetText(Format("최대수량: {0}", maxCount));
}

void UITradeCounter::Open() {
    kind = Kind::Gold;
    itemData = nullptr;
    // The gold is read once, here: the limit does not follow gold won or spent while the counter
    // is open.
    Show(Truncate<int>(static_cast<double>(MyCharacter::Money(IMT_GOLD))));
    maxLabel->SetText("최대수량 " + CommonUtil::ConvertValueStringFormat(maxCount));
}

void UITradeCounter::Show(int most) {
    SetActive(true);
    UIGameMenu::PushPopup(&GetNode());
    maxCount = std::max(most, 0);
    SetResult(0, false);
}

// Empty text is none, text that is no number is all, and more than all is all.
void UITradeCounter::OnchanageValue(const std::string& text) {
    // SetResult is writing the widgets itself; a change reported by that write must not choose a
    // count again.
    if (isWriting_) return;
    const std::optional<int> typed = text.empty() ? std::optional(0) : ParseNumber<int>(text);
    SetResult(std::clamp(typed.value_or(maxCount), 0, maxCount), true);
}

void UITradeCounter::OnChanageSliderValue(float position) {
    if (isWriting_) return;
    const float share = static_cast<float>(maxCount) * position;
    // Gold rounds, halves to even. Pieces are whole: the product is cut, and only a product short of the next number
    // by no more than the smallest positive float counts as that number.
    int count = RoundHalfEven(static_cast<double>(share));
    if (kind == Kind::Item) {
        // With a limit of 10 and the slider at 0.75 the share is 7.5: pieces give 7, gold gives 8.
        count = Truncate<int>(static_cast<double>(share));
        if (static_cast<float>(count + 1) - share <= std::numeric_limits<float>::denorm_min()) ++count;
    }
    // A float cannot hold every large whole number: a limit of 16777219 becomes 16777220 at the
    // slider's end, and the clamp brings it back.
    SetResult(std::clamp(count, 0, maxCount), false);
}

void UITradeCounter::ClickCountBtn(const std::string& name) {
    const std::optional<int> button = ParseNumber<int>(name);
    // Keeps the index within the six entries below; any other name does nothing.
    if (!button || *button < kAddSmall || *button > kNone) return;
    const std::optional<int> shown = ParseNumber<int>(input->Text());
    const int current = shown.value_or(maxCount);
    const auto [small, large] = Steps();
    // The entries stand in the order of StepButton. With 20 of 25 pieces shown, "1" gives 30,
    // clamped to 25, and "4" gives 10.
    const int next =
        std::array{current + small, current + large, maxCount, current - small, current - large, 0}[*button];
    SetResult(std::clamp(next, 0, maxCount), false);
}

void UITradeCounter::ClickOkBtn() {
    if (kind == Kind::Item) {
        if (resultCount < 1) return CommonUtil::OpenWarningMsg(kTooFewPiecesText);
        // The offered count is set on the clone, as itemData is shared with whoever opened the
        // counter.
        const Shared<ItemData> offer = itemData->CreateCloneData();
        offer->itemCount = resultCount;
        if (UITrade::instance) UITrade::instance->SetCheckItem(offer->itemUID);
        Network_Send::instance->C2G_Trade_Register_Item(*offer);
        return ClickCancelBtn();
    }
    // Without a trade window the least is 0. With a least of 100, a count of 99 warns and leaves
    // the counter open, and 100 is sent.
    const int least = UITrade::instance ? UITrade::instance->minTax : 0;
    if (resultCount < least) return CommonUtil::OpenWarningMsg(kTooLittleGoldText, least, false);
    Network_Send::instance->C2G_Trade_Register_Diamond(resultCount);
    ClickCancelBtn();
}

void UITradeCounter::ClickCancelBtn() {
    itemData = nullptr;
    SetActive(false);
}

void UITradeCounter::Update() {
    if (UserInput::instance->WasPressed(Key::Backspace)) Backspace();
}

// A field with the keyboard has shortened itself already. The gold counter also shortens the trade window's gold
// field, where a last figure leaves "0" rather than nothing.
void UITradeCounter::Backspace() {
    const auto shorten = [this](std::string text) {
        if (!text.empty()) text.pop_back();
        return text.empty() && kind == Kind::Gold ? std::string("0") : text;
    };
    // Goes through OnchanageValue so that the count and slider follow: "120" becomes 12, and a
    // lone "5" becomes 0.
    if (!input->HasFocus()) OnchanageValue(shorten(input->Text()));
    const Ref<UITrade> window = UITrade::instance;
    if (kind != Kind::Gold || !window || !window->diaInput || window->diaInput->HasFocus()) return;
    window->diaInput->SetText(shorten(window->diaInput->Text()));
    window->OnChangeDiaValue(window->diaInput->Text());
}

void UITradeCounter::SetResult(int count, bool fromField) {
    resultCount = count;
    isWriting_ = true;
    const std::string text = std::to_string(count);
    // A typed "12" is left alone, while "007" is rewritten as "7", and "70" as "50" when the limit
    // is 50.
    if (!fromField || input->Text() != text) input->SetText(text);
    slider->SetValue(Fraction(count, maxCount));
    if (countLabel) countLabel->SetText(text);
    isWriting_ = false;
}

std::array<int, 2> UITradeCounter::Steps() const {
    return kind == Kind::Item ? std::array{1, 10} : std::array{100, 1000};
}

}  // namespace halcyra
