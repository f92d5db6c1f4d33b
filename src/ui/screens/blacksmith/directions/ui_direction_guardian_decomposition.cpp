#include "ui/screens/blacksmith/directions/ui_direction_guardian_decomposition.h"

#include <algorithm>

#include "base/format.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/system_text.h"
#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "ui/screens/guardians/ui_guardian_book_manager.h"
#include "ui/screens/guardians/ui_guardian_card_list_item.h"
#include "ui/screens/guardians/ui_guardian_decomposition_page.h"
#include "ui/screens/guardians/ui_guardian_decomposition_result.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

constexpr float kLeadSeconds = 0.2F;

Ref<UIGuardianInfoPage> BookPage() {
    return UIGuardianBookManager::instance ? UIGuardianBookManager::instance->guardianinfoPage : nullptr;
}

void ShowBookModel(bool isShown) {
    const Ref<UIGuardianInfoPage> page = BookPage();
    if (page && page->guardianModelPos) page->guardianModelPos->SetActive(isShown);
}

}  // namespace

HALCYRA_COMPONENT(UIDirectionGuardianDecomposition);

void UIDirectionGuardianDecomposition::Describe(Type<UIDirectionGuardianDecomposition>& type) {
    using Page = UIDirectionGuardianDecomposition;
    type.Base<UIDirectionPageBase>();
    type.Field("DelayTime", &Page::DelayTime);
    type.Field("centerItemIcon", &Page::centerItemIcon);
    type.Field("gainLabel", &Page::gainLabel).Optional();
}

void UIDirectionGuardianDecomposition::InitDirction() {
    ShowBookModel(false);
    if (gainLabel) gainLabel->SetActive(false);
    UIDirectionPageBase::InitDirction();
}

// The count is the one that the request was sent for, which the result popup names too.
void UIDirectionGuardianDecomposition::PlayDirection() {
    const Ref<UIGuardianDecompositionPage> page = UIGuardianDecompositionPage::instance;
    if (gainLabel && page && page->resultPopup) {
        const auto& items = GetTable<XML_Item_Table>()->item;
        const auto piece = std::ranges::find(items, std::string_view("isc_guardian_piece"), &XML_Item::sub_type);
        gainLabel->SetText(
            Format("{0} {1}개", piece != items.end() ? piece->name : "",
                   CommonUtil::ConvertValueStringFormat(page->resultPopup->pieceNum, STRINGFORMATTYPE::NUMBERING)));
        gainLabel->SetActive(true);
    }
    UIDirectionPageBase::PlayDirection();
}

// The backdrop comes at once, so that the cards fly over it and not over the page's own labels.
void UIDirectionGuardianDecomposition::StartDirectionRoutine() {
    GetNode().SetActive(true);
    DestroyCopies();
    if (centerObj) centerObj->SetActive(false);
    if (gainLabel) gainLabel->SetActive(false);
    if (Back) Back->SetActive(true);
    StopRoutine(currRoutine);
    currRoutine = StartRoutine(FlyCards());
}

void UIDirectionGuardianDecomposition::DestroyCopies() {
    for (const TempCardMember& card : tempCardList) {
        if (card.obj) card.obj->DestroyNow();
    }
    tempCardList.clear();
}

// Each copy starts where its cell is and goes in a straight line to the page's centre.
Routine UIDirectionGuardianDecomposition::FlyCards() {
    float currTime = 0;
    if (const Ref<UIGuardianDecompositionPage> page = UIGuardianDecompositionPage::instance) {
        for (const Ref<UIGuardianCardListItem>& cell : page->decompositionCardItemList) {
            if (!cell) continue;
            const Ref<Node> copy = Instantiate(Ref<Node>(&cell->GetNode()), cell->GetNode().Position(), kNoRotation);
            copy->SetParentInPlace(Ref<Node>(&GetNode()));
            copy->SetLocalScale(Vec3(1));
            // A run that starts again finds the cells hidden by the first.
            copy->SetActive(true);
            if (const auto drawn = copy->Get<UIGuardianCardListItem>()) {
                drawn->SetData(cell->data, UIGuardianCardListItem::LISTTYPE::INVEN);
            }
            tempCardList.push_back({copy, copy->LocalPosition()});
            cell->SetActive(false);
            if (centerItemIcon) centerItemIcon->SetData(cell->data, UIGuardianCardListItem::LISTTYPE::INVEN);
        }
    }
    co_await Seconds(kLeadSeconds);
    while (currTime <= DelayTime) {
        const float t = DelayTime > 0 ? currTime / DelayTime : 1;
        for (const TempCardMember& card : tempCardList) {
            if (card.obj) card.obj->SetLocalPosition(card.originPos + (Vec3(0) - card.originPos) * t);
        }
        currTime += Time::Delta();
        co_await NextFrame();
    }
    DestroyCopies();
    PlayDirection();
}

void UIDirectionGuardianDecomposition::PlayDirectionSound() {
    if (UIGameMenu::instance) audioSound = UIGameMenu::instance->PlayUISound("UI_Enchant_03");
}

void UIDirectionGuardianDecomposition::OpenResult() {
    UIDirectionPageBase::OpenResult();
    // The cards are gone by now: the page is built again from the bag, so that the result does not stand over
    // cards laid for a decomposition that is done, and a second press finds nothing to send.
    if (const Ref<UIGuardianDecompositionPage> page = UIGuardianDecompositionPage::instance) {
        page->OnRecvDecompositionGuardianCard();
        if (page->resultPopup) page->resultPopup->Open();
    }
    GetNode().SetActive(false);
    ShowBookModel(true);
    if (const Ref<UIGuardianInfoPage> page = BookPage()) page->SetInvenotryItemList();
}

}  // namespace halcyra
