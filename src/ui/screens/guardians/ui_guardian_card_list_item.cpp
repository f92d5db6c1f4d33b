/*
 * Draws one stack of cards and handles the click that moves it between the bag and the list to
 * break down. SetData binds the cell to a record and paints it; OnClickItem changes that record's
 * count and leaves it to Recount to redraw or remove the cell. The page's instance holds the
 * selection and both lists, so a click without it does nothing.
 */
#include "ui/screens/guardians/ui_guardian_card_list_item.h"

#include "data/records/player_data.h"
#include "data/util/display_names.h"
#include "data/util/item_kinds.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guardians/ui_guardian_decomposition_page.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIGuardianCardListItem);

void UIGuardianCardListItem::Describe(Type<UIGuardianCardListItem>& type) {
    using Cell = UIGuardianCardListItem;
    type.Field("GradeBgSpr", &Cell::GradeBgSpr);
    type.Field("gradeIconSpr", &Cell::gradeIconSpr);
    type.Field("itemicon", &Cell::itemicon);
    type.Field("equipSpr", &Cell::equipSpr);
    type.Field("countLabel", &Cell::countLabel);
    type.Method("OnClickItem", &Cell::OnClickItem);
}

void UIGuardianCardListItem::SetData(const Shared<ItemData>& card, LISTTYPE type) {
    data = card;
    listype = type;
    // A null card leaves the old picture in place, but Recount and OnClickItem then do nothing.
    if (!data) return;
    GradeBgSpr->SetSprite(CommonUtil::GetItemGradeBGName(data->grade, data->iconeffect));
    gradeIconSpr->SetSprite(CommonUtil::GetItemGradeName(data->grade));
    if (UIGame::instance) itemicon->SetAtlas(UIGame::instance->GetAtlas(data->atlas));
    itemicon->SetSprite(data->itemicon);
    countLabel->SetText(std::to_string(data->itemCount));
    // A card without the guardian effect leaves the mark as it was.
    if (GuardianOf(*data) != 0) {
        const bool isOwned = IsCardOfOwnedGuardian(*data);
        equipSpr->GetNode().SetActive(isOwned);
        if (isOwned) equipSpr->SetSprite("icon_equip02");
    }
}

void UIGuardianCardListItem::Recount() {
    if (!data) return;
    countLabel->SetText(std::to_string(data->itemCount));
    if (data->itemCount >= 1) return;
    const Ref<UIGuardianDecompositionPage> page = UIGuardianDecompositionPage::instance;
    if (listype == LISTTYPE::INVEN) {
        if (page) page->RemoveCardItem(data->itemUID);
    } else if (page && page->decompositionListGrid) {
        page->decompositionListGrid->Reposition();
    }
}

void UIGuardianCardListItem::OnClickItem() {
    const Ref<UIGuardianDecompositionPage> page = UIGuardianDecompositionPage::instance;
    if (!page || page->isDecomposing || !data) return;
    if (listype == LISTTYPE::DECOMPOSITION) return page->RemoveDecompositionList(data->itemUID);
    page->currSelectItem = this;
    if (data->itemCount > 1) return page->OpenDecompositionPopup();
    // The limit is tested before any count changes, so a full list leaves the bag's stack as it
    // was.
    if (page->decompositionCardItemList.size() >= UIGuardianDecompositionPage::kMaxStacks) {
        return CommonUtil::OpenWarningMsg(UIGuardianDecompositionPage::kListFullText);
    }
    // The list gets a record of its own, so zeroing the bag's count cannot empty it: a stack of 1
    // arrives as 1 while the bag's falls to 0. Recount may remove this cell, so the call after it
    // uses only locals.
    auto moved = MakeShared<ItemData>();
    moved->CopyData(*data);
    moved->itemCount = data->itemCount;
    data->itemCount = 0;
    Recount();
    page->AddDecompositionList(moved, true);
}

}  // namespace halcyra
