/*
 * Chooses a count between 0 and the size of the selected stack and moves that many cards to the
 * decomposition page. Step buttons, count buttons, held buttons and the slider all end in
 * currCount; isUpdateBar tells a slider change made by the code from one made by the player.
 * OnShow needs a selected cell on the page, and OnClickOk reads that cell again, because the cards
 * leave it only then.
 */
#include "ui/screens/guardians/ui_guardian_decomposition_count_popup.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "data/records/item_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "data/util/item_kinds.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/tween.h"
#include "ui/screens/common/count_steps.h"
#include "ui/screens/guardians/ui_guardian_card_list_item.h"
#include "ui/screens/guardians/ui_guardian_decomposition_page.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"

namespace halcyra {
namespace {

using Cell = UIGuardianCardListItem;

// Null unless the page exists and its selected cell has data, so callers need a single test.
Ref<Cell> SourceCell() {
    const Ref<UIGuardianDecompositionPage> page = UIGuardianDecompositionPage::instance;
    return page && page->currSelectItem && page->currSelectItem->data ? page->currSelectItem : nullptr;
}

}  // namespace

HALCYRA_COMPONENT(UIGuardianDecompositionCountPopup);

void UIGuardianDecompositionCountPopup::Describe(Type<UIGuardianDecompositionCountPopup>& type) {
    using Popup = UIGuardianDecompositionCountPopup;
    type.Field("IconPos", &Popup::IconPos);
    type.Field("nameLabel", &Popup::nameLabel);
    type.Field("currCountLabel", &Popup::currCountLabel);
    type.Field("maxCountLabel", &Popup::maxCountLabel);
    type.Field("progressBar", &Popup::progressBar);
    type.Method("OnClickBtn", &Popup::OnClickBtn);
    type.Method("ClickCountBtn", &Popup::ClickCountBtn);
    type.Method("PressHold", &Popup::PressHold);
    type.Method("ReleaseHold", &Popup::ReleaseHold);
    type.Method("changeValue", &Popup::changeValue);
    type.Method("OnClickOk", &Popup::OnClickOk);
    type.Method("OnClickClose", &Popup::OnClickClose);
}

void UIGuardianDecompositionCountPopup::OnCreate() {
    // One cell is made here and filled anew at each show.
    icon = UIObjectPool::instance->Open<Cell>(UI_TYPE::GUARDIANCARDLISTITEM, IconPos);
    if (icon) icon->GetNode().SetName("CountCard");
}

void UIGuardianDecompositionCountPopup::OnShow() {
    if (UIGameMenu::instance) UIGameMenu::instance->AddPopupWindow(Ref<Node>(&GetNode()));
    RestartTweens(Ref<Node>(&GetNode()));
    // A button still held when the popup closed would otherwise go on stepping.
    pressBtns = {};
    const Ref<Cell> source = SourceCell();
    if (!source) return SetActive(false);
    if (icon) icon->SetData(source->data, Cell::LISTTYPE::INVEN);
    maxCount = source->data->itemCount;
    currCount = 0;
    currCountLabel->SetText("0");
    // The lowered flag makes changeValue ignore the notification of SetValue. It is raised again
    // afterwards, because a slider already at 0 may send none, and then the player's first drag
    // would be swallowed.
    isUpdateBar = false;
    progressBar->SetValue(0);
    isUpdateBar = true;
    maxCountLabel->SetText(fmt::format("보유 : {}", maxCount));
    const Row<XML_Guardian> guardian = GetTable<XML_Guardian_Table>()->Find(GuardianOf(*source->data));
    nameLabel->SetText(guardian ? guardian->name : source->data->item_name);
}

void UIGuardianDecompositionCountPopup::OnClickBtn(const std::string& name) {
    isUpdateBar = false;
    const int before = currCount;
    // A name that is no number becomes -1, matches no case and leaves the count alone.
    switch (ParseNumber<int>(name).value_or(-1)) {
        case MINUS:
        case LEFT: currCount = std::max(0, currCount - 1); break;
        case PLUS:
        case RIGHT: currCount = std::min(maxCount, currCount + 1); break;
        default: break;
    }
    ShowCount(before);
}

void UIGuardianDecompositionCountPopup::ClickCountBtn(const std::string& name) {
    isUpdateBar = false;
    const int before = currCount;
    currCount = SteppedCount(name, currCount, maxCount).value_or(currCount);
    ShowCount(before);
}

// The slider follows the count; its notification of that is no drag of the player's.
void UIGuardianDecompositionCountPopup::ShowCount(int before) {
    if (currCount != before) {
        // 3 of 12 sets the slider to 0.25; an empty stack sets 0 instead of dividing by zero.
        progressBar->SetValue(maxCount > 0 ? static_cast<float>(currCount) / static_cast<float>(maxCount) : 0);
        currCountLabel->SetText(std::to_string(currCount));
    }
    isUpdateBar = true;
}

void UIGuardianDecompositionCountPopup::changeValue() {
    if (!isUpdateBar) {
        isUpdateBar = true;
        return;
    }
    // Rounded to the nearest whole card, halves to the even one in the default mode: with 10 cards
    // 0.25 gives 2.5 and so 2, 0.75 gives 7.5 and so 8.
    currCount = static_cast<int>(std::nearbyint(progressBar->Value() * static_cast<float>(maxCount)));
    currCountLabel->SetText(std::to_string(currCount));
}

void UIGuardianDecompositionCountPopup::ButtonPress(Ref<Node> sender, bool state) {
    if (!sender) return;
    // These names are the numbers of LEFT and RIGHT, so Update can hand the node's name straight
    // to OnClickBtn.
    const int held = sender->Name() == "2" ? 0 : sender->Name() == "3" ? 1 : -1;
    if (held < 0) return;
    pressBtns[held].state = state;
    pressBtns[held].btnObj = sender;
}

// A held button steps once a frame.
void UIGuardianDecompositionCountPopup::Update() {
    for (const PressBtns& held : pressBtns) {
        if (held.state && held.btnObj) OnClickBtn(held.btnObj->Name());
    }
}

void UIGuardianDecompositionCountPopup::OnClickOk() {
    const Ref<UIGuardianDecompositionPage> page = UIGuardianDecompositionPage::instance;
    const Ref<Cell> source = SourceCell();
    if (page && source && currCount > 0) {
        // Tested before any card leaves the source, so a refusal changes no count.
        if (page->decompositionCardItemList.size() >= UIGuardianDecompositionPage::kMaxStacks) {
            CommonUtil::OpenWarningMsg(UIGuardianDecompositionPage::kListFullText);
        } else {
            const int moved = std::min(currCount, source->data->itemCount);
            // A record of its own lets the chosen cards be counted apart from the rest of the
            // stack.
            auto copy = MakeShared<ItemData>();
            copy->CopyData(*source->data);
            copy->itemCount = moved;
            // Taken off before the page gets the cards, because AddDecompositionList may return
            // what exceeds the piece cap to this same cell. With 10 cards, 6 chosen and room for
            // 4, the source goes down to 4 and back up to 6.
            source->data->itemCount -= moved;
            source->Recount();
            page->AddDecompositionList(copy, true);
        }
    }
    SetActive(false);
}

void UIGuardianDecompositionCountPopup::OnClickClose() {
    SetActive(false);
}

}  // namespace halcyra
