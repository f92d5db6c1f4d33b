/*
 * Lets the player choose a number of pieces, previews the level they buy and sends the result.
 * OnShow takes the guardian from the book page's selection and works out StartExp, its total
 * experience over all levels, and MaxCount, the most pieces that may go in. The buttons and the
 * slider change only CurrCount and then call Recount, which derives finalLevel and finalExp and
 * writes the widgets back. OnClickSendLevelUp sends those derived values as they stand, so Recount
 * has to follow every change of CurrCount to a new choice.
 */
#include "ui/screens/guardians/ui_guardian_levelup_popup.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/numbers.h"

#include "data/records/guardian_data.h"
#include "data/util/display_names.h"
#include "data/util/stack_allocation.h"
#include "data/util/system_text.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/common/count_steps.h"
#include "ui/screens/guardians/guardian_levels.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

// Text numbers for OpenWarningMsg. The first serves both a count of zero and a count that the
// listed stacks cannot fill.
constexpr int kNoPieceText = 5014;
constexpr int kTooManyStacksText = 5019;

// The tutorial counts as running for as long as its instance exists.
bool InTutorial() {
    return static_cast<bool>(UITutorialBase::instance);
}

std::string LevelText(int level) {
    return fmt::format("Lv. {}/{}", level, UIGuardianLevelupPopup::MAXLEVEL);
}

}  // namespace

HALCYRA_COMPONENT(UIGuardianLevelupPopup);

void UIGuardianLevelupPopup::Describe(Type<UIGuardianLevelupPopup>& type) {
    using Popup = UIGuardianLevelupPopup;
    type.Field("icon", &Popup::icon);
    type.Field("iconBg", &Popup::iconBg);
    type.Field("levelBar", &Popup::levelBar);
    type.Field("levelBarLabel", &Popup::levelBarLabel).Optional();
    type.Field("levelLabel", &Popup::levelLabel);
    type.Field("pieceCountLabel", &Popup::pieceCountLabel);
    type.Field("pieceMaxCountLabel", &Popup::pieceMaxCountLabel);
    type.Field("pieceScrollBar", &Popup::pieceScrollBar);
    type.Method("ClickCountBtn", &Popup::ClickCountBtn);
    type.Method("ChangeScroll", &Popup::ChangeScroll);
    type.Method("OnClickSendLevelUp", &Popup::OnClickSendLevelUp);
    type.Method("OnClose", &Popup::OnClose);
}

void UIGuardianLevelupPopup::OnShow() {
    if (UIGameMenu::instance) UIGameMenu::instance->AddPopupWindow(GetNode());
    RestartTweens(Ref<Node>(&GetNode()));
    const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance;
    guardianData = page && page->selectItem ? page->selectItem->guardianData : nullptr;
    // With no book page or no selected guardian there is nothing to feed, so the popup hides
    // itself again before it touches a widget.
    if (!guardianData) return SetActive(false);
    const GuardianData& guardian = *guardianData;
    if (UIGame::instance) icon->SetAtlas(UIGame::instance->GetAtlas(ItemData(guardian.item_index).atlas));
    icon->SetSprite(guardian.guardianicon + "_s");
    iconBg->SetSprite(CommonUtil::GetGuardianGradeBGName(guardian.grade));

    CurrCount = 0;
    // The flag makes ChangeScroll ignore this write. Without it, a change reported by the slider
    // would run Recount with the MaxCount and StartExp of the previous opening.
    isSettingBar_ = true;
    pieceScrollBar->SetValue(0);
    isSettingBar_ = false;
    levelLabel->SetText(LevelText(guardian.level()));
    pieceCountLabel->SetText("0");
    MaxCount = 0;
    // MaxCount first holds all the pieces owned, which the label shows, and is cut to the usable
    // number only afterwards.
    for (const Shared<ItemData>& stack : page->pieceList) MaxCount += stack->itemCount;
    pieceMaxCountLabel->SetText(fmt::format("가디언조각 보유 : {}", MaxCount));
    // Thresholds are running totals, so the one for the level below is what the earlier levels
    // took. If that is 100, the guardian has 20 experience and the threshold of level 29 is 500,
    // then 500 - 100 - 20 = 380 is missing, and 600 owned pieces are cut to 380.
    const int before = GuardianLevelThreshold(guardian.grade, guardian.level() - 1);
    const int missing = GuardianLevelThreshold(guardian.grade, MAXLEVEL - 1) - before - guardian.exp;
    // Pieces are compared with experience directly, which holds only while OnepieceExp is 1. At
    // level 30 the missing amount is zero or negative, and the outer max turns it into 0.
    MaxCount = std::max(0, std::min(MaxCount, missing));
    StartExp = before + guardian.exp;
    const int span = GuardianLevelThreshold(guardian.grade, guardian.level()) - before;
    // A level without a span gives an empty bar instead of a division by zero.
    levelBar->SetFillAmount(span > 0 ? static_cast<float>(guardian.exp) / static_cast<float>(span) : 0);
    ShowBarFigures(guardian.level(), guardian.exp, span);

    // The tutorial puts in all that may go, and leaves the player only the button that sends them.
    pieceScrollBar->SetTouchable(!InTutorial());
    if (InTutorial()) {
        CurrCount = MaxCount;
        Recount();
    }
}

void UIGuardianLevelupPopup::ClickCountBtn(const std::string& name) {
    if (InTutorial()) return;
    const int before = CurrCount;
    // A name that yields no count leaves the choice as it was, and an unchanged count skips the
    // redraw.
    CurrCount = SteppedCount(name, CurrCount, MaxCount).value_or(CurrCount);
    if (CurrCount != before) Recount();
}

// The popup's own setting of the slider is no choice of the player's.
void UIGuardianLevelupPopup::ChangeScroll() {
    if (InTutorial() || isSettingBar_) return;
    // The slider runs from 0 to 1 and is turned into whole pieces. In the default rounding mode
    // halves go to the even number: 0.5 of 5 pieces is 2.5 and gives 2, after which Recount moves
    // the slider to 0.4.
    CurrCount = static_cast<int>(std::nearbyint(pieceScrollBar->Value() * static_cast<float>(MaxCount)));
    Recount();
}

// Climbs from level 1 until the total lies below the threshold of the level reached. With
// thresholds of 10 for level 1 and 30 for level 2, a StartExp of 12 and 8 pieces make 20: level 1
// is passed, level 2 is not, so finalLevel is 2, finalExp is 20 - 10 = 10 and the bar shows 10 of
// 20.
void UIGuardianLevelupPopup::Recount() {
    if (!guardianData) return;
    const int grade = guardianData->grade;
    const int total = StartExp + CurrCount * OnepieceExp;
    finalLevel = 1;
    int cur = 0;
    int prev = 0;
    while (true) {
        cur = GuardianLevelThreshold(grade, finalLevel);
        prev = GuardianLevelThreshold(grade, finalLevel - 1);
        if (total < cur) {
            finalExp = total - prev;
            break;
        }
        // Passing level 29 ends the climb at level 30. What lies above that threshold goes back to
        // the player: a total of 510 against 500 lowers CurrCount by 10, again at one experience
        // point per piece.
        if (++finalLevel >= MAXLEVEL) {
            CurrCount -= total - cur;
            finalExp = 0;
            break;
        }
    }
    levelLabel->SetText(LevelText(finalLevel));
    pieceCountLabel->SetText(std::to_string(CurrCount));
    levelBar->SetFillAmount(cur == 0 ? 1 : static_cast<float>(finalExp) / static_cast<float>(cur - prev));
    ShowBarFigures(finalLevel, finalExp, cur - prev);
    // Puts the slider on the exact place of the whole count. The flag keeps this write from coming
    // back through ChangeScroll and starting another Recount.
    isSettingBar_ = true;
    pieceScrollBar->SetValue(MaxCount > 0 ? static_cast<float>(CurrCount) / static_cast<float>(MaxCount) : 0);
    isSettingBar_ = false;
}

void UIGuardianLevelupPopup::OnClickSendLevelUp() {
    if (CurrCount < 1) return CommonUtil::OpenWarningMsg(kNoPieceText);
    const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance;
    if (!page || !guardianData) return;
    // Turns the bare count into the stacks to take it from, in the order of the page's list.
    const std::optional<ItemList> pieces = AllocateStacks(page->pieceList, CurrCount, StackOrder::AsListed);
    if (!pieces) return CommonUtil::OpenWarningMsg(kNoPieceText);
    // The show hides the book's model, so a list that cannot be sent is refused while the popup is still open.
    if (!Network_Send::GuardianPiecesFit(*pieces)) return CommonUtil::OpenWarningMsg(kTooManyStacksText);
    UIGameMenu::instance->OpenUIDirection(UIGameMenu::DIRECTIONTYPE::GUARDIANLEVELUP);
    if (InTutorial()) {
        for (const Ref<ParticleEmitter>& effect : UITutorialBase::instance->effectList) {
            if (effect) effect->GetNode().SetActive(false);
        }
    }
    Network_Send::instance->C2G_Guardian_Lvelup_Packet(guardianData->index, finalLevel, finalExp, *pieces);
    SetActive(false);
}

// During the tutorial closing does nothing, so the player has to send the pieces to get on.
void UIGuardianLevelupPopup::OnClose() {
    if (!InTutorial()) SetActive(false);
}

// The last level takes no experience, and its bar has no figures.
void UIGuardianLevelupPopup::ShowBarFigures(int level, int exp, int need) {
    if (!levelBarLabel) return;
    levelBarLabel->SetText(level < MAXLEVEL && need > 0 ? Format("{0:N0} / {1:N0}", exp, need) : "");
}

}  // namespace halcyra
