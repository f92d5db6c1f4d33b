/*
 * Offers a character two recoveries, of lost experience and from the killing penalty, and sends
 * the chosen request to the server. Opening the window fills in both offers and fixes the currency
 * and price of the first; the click handlers rely on that price but read the loss, the money and
 * the penalty level afresh. After sending a request the window closes without waiting for a reply.
 */
#include "ui/hud/controls/ui_death_penalty.h"

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "net/network_send.h"
#include "ui/shell/ui_game_menu.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kGoldRecoveryCounter = 1;
constexpr int kPkPenaltyBuff = 101002;
constexpr int kNoDiamondsText = 5002;
constexpr int kNoGoldText = 5004;

// Adds a counter for a player who has none yet, so that callers can read the counts without a null
// check. A local player must exist; OnCreate checks for a local object before it leads here.
const EtcpCountData& GoldRecoveries() {
    PlayerData& player = *LocalPlayer();
    if (!player.GetEtc_CountData(kGoldRecoveryCounter)) {
        const auto counter = MakeShared<EtcpCountData>();
        counter->SetIndex(kGoldRecoveryCounter);
        player.AddEtc_CountData(counter);
    }
    return *player.GetEtc_CountData(kGoldRecoveryCounter);
}

}  // namespace

HALCYRA_COMPONENT(UIDeathPenalty);

void UIDeathPenalty::Describe(Type<UIDeathPenalty>& type) {
    type.Base<TouchEffects<>>();
    type.Field("expValueLabel", &UIDeathPenalty::expValueLabel);
    type.Field("costicon", &UIDeathPenalty::costicon);
    type.Field("costLabel", &UIDeathPenalty::costLabel);
    type.Field("freeCountLabel", &UIDeathPenalty::freeCountLabel);
    type.Field("pkLevelLabel", &UIDeathPenalty::pkLevelLabel);
    type.Field("pkCostLabel", &UIDeathPenalty::pkCostLabel);
    type.Field("requestBtn", &UIDeathPenalty::requestBtn).Optional();
    type.Field("pkRequestBtn", &UIDeathPenalty::pkRequestBtn).Optional();
    type.Method("onclickRequestBtn", &UIDeathPenalty::onclickRequestBtn);
    type.Method("OnClickRequestPK", &UIDeathPenalty::OnClickRequestPK);
    type.Method("onclickCloseBtn", &UIDeathPenalty::onclickCloseBtn);
}

void UIDeathPenalty::OnCreate() {
    // Without a local object no price is set, so a click on the experience request returns at
    // once.
    if (!LocalObject()) return;
    ShowExpOffer();
    ShowPenaltyOffer();
}

void UIDeathPenalty::onclickRequestBtn() {
    const CharacterStatus* status = MyCharacter::Status();
    if (!cost || !status || status->dec_exp_value <= 0) return;
    const bool isForGold = cur_recovery_type == kForGold;
    // std::cmp_less compares by value even where the operands differ in signedness.
    if (std::cmp_less(MyCharacter::Money(isForGold ? IMT_GOLD : IMT_DIAMOND_RED), *cost)) {
        return CommonUtil::OpenWarningMsg(isForGold ? kNoGoldText : kNoDiamondsText);
    }
    Network_Send::instance->C2G_Request_Etc_Recovery_Dec_Exp(cur_recovery_type);
    onclickCloseBtn();
}

void UIDeathPenalty::OnClickRequestPK() {
    const Shared<ObjectBuff> penalty = LocalObject() ? LocalObject()->getBuffInfo(kPkPenaltyBuff) : nullptr;
    if (!penalty) return;
    Network_Send::instance->C2G_Request_Etc_Recovery_Dec_PK(0, penalty->buff_level);
    onclickCloseBtn();
}

void UIDeathPenalty::onclickCloseBtn() {
    // With a game menu present the menu closes the window; otherwise the window has to destroy its
    // own node.
    if (UIGameMenu::instance) {
        UIGameMenu::instance->Close_Window();
    } else {
        GetNode().Destroy();
    }
}

void UIDeathPenalty::ShowExpOffer() {
    const EtcpCountData& uses = GoldRecoveries();
    freeCountLabel->SetText(Format("(이용횟수 {0}/{1})", uses.cur_count, uses.max_count));

    const CharacterStatus& status = LocalObject()->status;
    const bool hasLoss = status.dec_exp_value > 0;
    // Without a loss or a table row for the level, the cost stays empty: the gold icon and a price
    // of 0 are shown, and the button is grey. Otherwise the count decides: with 2 of 3 uses spent
    // the price is in gold, with 3 of 3 in diamonds.
    if (const auto level = GetTable<XML_GameData_Table>()->FindLevel(status.level); level && hasLoss) {
        cur_recovery_type = uses.cur_count < uses.max_count ? kForGold : kForDiamonds;
        cost = cur_recovery_type == kForGold ? level->gold_cost_by_exp_recovery : level->dia_cost_by_exp_recovery;
    }
    expValueLabel->SetText(hasLoss ? Format("-{0:N0}", status.dec_exp_value) : "0");
    costicon->SetSprite(cur_recovery_type == kForGold ? "Etc_Gold" : "Etc_RedDiamond");
    costLabel->SetText(CommonUtil::ConvertValueStringFormat(cost.value_or(0)));
    if (requestBtn) requestBtn->SetGrey(!cost);
}

void UIDeathPenalty::ShowPenaltyOffer() {
    const Shared<ObjectBuff> penalty = LocalObject()->getBuffInfo(kPkPenaltyBuff);
    const int level = penalty ? penalty->buff_level : 0;
    pkLevelLabel->SetText(Format("PK LV.{0}", level));
    // The price grows with the level: at a unit cost of 1000, level 3 costs 3000. A missing buff
    // counts as level 0 and costs 0.
    pkCostLabel->SetText(std::to_string(HalcyraManager::instance->gameData.chaoRecoveryCost * level));
    if (pkRequestBtn) pkRequestBtn->SetGrey(!penalty);
}

}  // namespace halcyra
