/*
 * Shows how many pieces a decomposition gave, then hands control back to the page. pieceNum has to
 * be set before Open, which activates the popup and writes the count to the labels. Showing the
 * popup clears the page's isDecomposing flag, and closing it makes the page rebuild its lists. The
 * page is reached through its static instance, which is tested before each use because it may be
 * empty.
 */
#include "ui/screens/guardians/ui_guardian_decomposition_result.h"

#include <algorithm>

#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "ui/screens/guardians/ui_guardian_decomposition_page.h"
#include "ui/screens/items/ui_item_icon.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

HALCYRA_COMPONENT(UIGuardianDecompositionResult);

void UIGuardianDecompositionResult::Describe(Type<UIGuardianDecompositionResult>& type) {
    type.Field("itemIcon", &UIGuardianDecompositionResult::itemIcon);
    type.Field("CountLabel", &UIGuardianDecompositionResult::CountLabel);
    type.Field("itemNameLabel", &UIGuardianDecompositionResult::itemNameLabel).Optional();
    type.Method("OnClickOkBtn", &UIGuardianDecompositionResult::OnClickOkBtn);
}

void UIGuardianDecompositionResult::OnCreate() {
    const auto& items = GetTable<XML_Item_Table>()->item;
    const auto piece = std::ranges::find(items, std::string_view("isc_guardian_piece"), &XML_Item::sub_type);
    // The first row of that sub type in table order wins; with no such row the icon and the name
    // are left as they are.
    if (piece == items.end()) return;
    itemIcon->SetItemData(*piece);
    // What the pieces are, under their picture.
    if (itemNameLabel) itemNameLabel->SetText(piece->name);
}

void UIGuardianDecompositionResult::Open() {
    RestartTweens(Ref<Node>(&GetNode()));
    SetActive(true);
    const std::string count = CommonUtil::ConvertValueStringFormat(pieceNum, STRINGFORMATTYPE::NUMBERING);
    if (itemIcon->CountLabel) itemIcon->CountLabel->SetText(count);
    CountLabel->SetText("획득 개수: " + count);
}

void UIGuardianDecompositionResult::OnShow() {
    if (const Ref<UIGuardianDecompositionPage> page = UIGuardianDecompositionPage::instance)
        page->isDecomposing = false;
    if (UIGameMenu::instance) UIGameMenu::instance->AddPopupWindow(Ref<Node>(&GetNode()));
}

void UIGuardianDecompositionResult::OnClickOkBtn() {
    SetActive(false);
}

// Closed, not hidden with the page: the page starts again from the bag as it is now.
void UIGuardianDecompositionResult::OnHide() {
    if (ActiveSelf()) return;
    const Ref<UIGuardianDecompositionPage> page = UIGuardianDecompositionPage::instance;
    // The page may be off screen by the time the popup closes, and then it is not refreshed from
    // here.
    if (page && page->Shown()) page->OnRecvDecompositionGuardianCard();
}

}  // namespace halcyra
