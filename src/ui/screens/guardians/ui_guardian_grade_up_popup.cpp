/*
 * Previews a grade-up of the guardian selected on the info page and sends the request for it.
 * OnShow takes the guardian from the page's selection, adds up the pieces held, looks up the cost
 * for its grade and fills the stat rows with current and next values. OnClickGradeUP relies on the
 * guardian and the two counts left by OnShow, so it is meaningful only after the popup has been
 * shown. It turns the cost into a list of stacks, opens the show, sends the packet and closes
 * without waiting for an answer.
 */
#include "ui/screens/guardians/ui_guardian_grade_up_popup.h"

#include <algorithm>
#include <optional>

#include "data/records/guardian_data.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "data/util/attributes.h"
#include "data/util/display_names.h"
#include "data/util/stack_allocation.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kNoPieceText = 5014;
constexpr int kTooManyStacksText = 5019;
constexpr int kNextOwnedText = 5018;

// Gives an empty text for values below 1, so a stat of 0 shows nothing rather than "+0". Other
// values get a plus sign and the number format that belongs to the stat's key.
std::string PlusText(std::string_view key, int value) {
    if (value < 1) return "";
    const int code = CommonUtil::GetAttributeTextIndex(key);
    return "+" + CommonUtil::ConvertValueStringFormat(value, CommonUtil::GetAttributeTextFormatType(code));
}

}  // namespace

HALCYRA_COMPONENT(UIGuardianGradeUpPopup);

void UIGuardianGradeUpPopup::Describe(Type<UIGuardianGradeUpPopup>& type) {
    using Popup = UIGuardianGradeUpPopup;
    type.Field("icon", &Popup::icon);
    type.Field("iconBg", &Popup::iconBg);
    type.Field("nameLabel", &Popup::nameLabel);
    type.Field("pieceCurrCountLabel", &Popup::pieceCurrCountLabel);
    type.Field("pieceNeedCountLabel", &Popup::pieceNeedCountLabel);
    type.Field("currGradeSpr", &Popup::currGradeSpr);
    type.Field("nextGradeSpr", &Popup::nextGradeSpr);
    type.Field("statTitles", &Popup::statTitles);
    type.Field("currValues", &Popup::currValues);
    type.Field("nextValues", &Popup::nextValues);
    type.Method("OnClickGradeUP", &Popup::OnClickGradeUP);
    type.Method("OnClickClose", &Popup::OnClickClose);
}

void UIGuardianGradeUpPopup::OnShow() {
    if (UIGameMenu::instance) UIGameMenu::instance->AddPopupWindow(GetNode());
    RestartTweens(Ref<Node>(&GetNode()));
    const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance;
    guardianData = page && page->selectItem ? page->selectItem->guardianData : nullptr;
    // With no page or no selected cell there is nothing to preview, so the popup closes again
    // before any label is filled.
    if (!guardianData) return OnClickClose();
    const GuardianData& guardian = *guardianData;
    if (UIGame::instance) icon->SetAtlas(UIGame::instance->GetAtlas(ItemData(guardian.item_index).atlas));
    icon->SetSprite(guardian.guardianicon + "_s");
    iconBg->SetSprite(CommonUtil::GetGuardianGradeBGName(guardian.grade));
    nameLabel->SetText(guardian.name);
    currCount = 0;
    // Pieces may lie in several stacks, so the total is summed: stacks of 30 and 40 give a
    // currCount of 70, which a needCount of 80 would refuse in OnClickGradeUP.
    for (const Shared<ItemData>& stack : page->pieceList) currCount += stack->itemCount;
    pieceCurrCountLabel->SetText(fmt::format("가디언조각 보유 : {}", currCount));
    for (const auto& row : GetTable<XML_GameData_Table>()->GuardianGrades()) {
        if (row.grade != guardian.grade) continue;
        needCount = row.guardian_gradeup_cost_guardian_piece;
        pieceNeedCountLabel->SetText(fmt::format("가디언조각 필요 : {}", needCount));
    }
    currGradeSpr->SetSprite(CommonUtil::GetItemGradeCommonAtlas(guardian.grade));
    // The next grade is the current one plus one, so grade 3 shows 3 and 4; it is not read from
    // the next guardian's row.
    nextGradeSpr->SetSprite(CommonUtil::GetItemGradeCommonAtlas(guardian.grade + 1));

    const Row<XML_Guardian> next = GetTable<XML_Guardian_Table>()->Find(guardian.gradeup_guardian_index);
    // The shortest of the four lists sets the limit, so no index runs past a label list or the
    // guardian's stats.
    const size_t rows = std::min({statTitles.size(), currValues.size(), nextValues.size(), guardian.mainStats.size()});
    for (size_t row = 0; row < rows; ++row) {
        // A row needs both a next guardian and a stat key at that position; otherwise its title is
        // hidden and its values are not written.
        const bool isShown = next && !next->main[row].empty();
        statTitles[row]->SetActive(isShown);
        if (!isShown) continue;
        statTitles[row]->SetText(CommonUtil::GetAttributeText(CommonUtil::GetAttributeTextIndex(next->main[row])));
        // Current and next values are paired by position, and both are named and formatted by the
        // next guardian's key.
        currValues[row]->SetText(PlusText(next->main[row], guardian.mainStats[row].value));
        nextValues[row]->SetText(PlusText(next->main[row], next->value[row]));
    }
}

void UIGuardianGradeUpPopup::OnClickGradeUP() {
    if (currCount < needCount) return CommonUtil::OpenWarningMsg(kNoPieceText);
    const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance;
    const Shared<PlayerData> player = LocalPlayer();
    if (!page || !player || !guardianData) return OnClickClose();
    const Row<XML_Guardian> row = GetTable<XML_Guardian_Table>()->Find(guardianData->index);
    // Owning the next guardian already rules the grade-up out. Unlike a shortage of pieces, this
    // refusal also closes the popup.
    if (row && player->GuardianList.Contains(row->gradeup_guardian_index)) {
        CommonUtil::OpenWarningMsg(kNextOwnedText);
        return OnClickClose();
    }
    // currCount dates from OnShow, while the page's list is read again here, so the allocation can
    // still fail and has its own test.
    const std::optional<ItemList> pieces = AllocateStacks(page->pieceList, needCount, StackOrder::AsListed);
    if (!pieces) return CommonUtil::OpenWarningMsg(kNoPieceText);
    // The show hides the book's model, so a list that cannot be sent is refused while the popup is still open.
    if (!Network_Send::GuardianPiecesFit(*pieces)) return CommonUtil::OpenWarningMsg(kTooManyStacksText);
    UIGameMenu::instance->OpenUIDirection(UIGameMenu::DIRECTIONTYPE::GUARDIANGRADEUP);
    Network_Send::instance->C2G_Guardian_Gradeup_Packet(guardianData->index, *pieces);
    OnClickClose();
}

void UIGuardianGradeUpPopup::OnClickClose() {
    SetActive(false);
}

}  // namespace halcyra
