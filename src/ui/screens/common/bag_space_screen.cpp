/*
 * Writes how full the bag is into a label and runs the purchase of slots as a chain of popups.
 * ClickExtend asks the question, whose answer calls Check_InvenExtend; that sends the request or,
 * when red diamonds are short, offers the store through GotoStore. The popups are given their
 * handler as a name and a node, so those strings must match the names registered in Describe.
 */
#include "ui/screens/common/bag_space_screen.h"

#include "app/halcyra_manager.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "net/network_send.h"
#include "ui/screens/common/purse.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_money.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kLargestBagText = 5005;
constexpr int kExtendQuestionText = 20005;
constexpr int kGoToStoreText = 20006;
constexpr int kRedDiamondIcon = 0;

const GameDataInfo& Rules() {
    return HalcyraManager::instance->gameData;
}

bool CanBagGrow() {
    return LocalPlayer() && LocalPlayer()->MY_INVENTORY_COUNT < Rules().inventory_max_num;
}

}  // namespace

void BagSpaceScreen::Describe(Type<BagSpaceScreen>& type) {
    type.Base<UIBase>();
    type.Field("label_invenCount", &BagSpaceScreen::label_invenCount);
    type.Method("ClickExtend", &BagSpaceScreen::ClickExtend);
    type.Method("Check_InvenExtend", &BagSpaceScreen::Check_InvenExtend);
    type.Method("GotoStore", &BagSpaceScreen::GotoStore);
}

void BagSpaceScreen::UpdateUIInvenCount(int nAddCount) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    // The added count raises the capacity in the text alone: 37 items, 50 slots and 10 added read
    // "37 / 60".
    label_invenCount->SetText(Format("{0} / {1}", player->itemList.size(), player->MY_INVENTORY_COUNT + nAddCount));
}

void BagSpaceScreen::ClickExtend() {
    if (!CanBagGrow()) return CommonUtil::OpenWarningMsg(kLargestBagText);
    const std::string question =
        CommonUtil::GetSystemStr(kExtendQuestionText, std::to_string(Rules().inventory_expand_count));
    UIMessageBox_Money::Open(kRedDiamondIcon, question, Format("x {0}", Rules().inventory_expand_price),
                             "Check_InvenExtend", GetNode());
}

void BagSpaceScreen::Check_InvenExtend() {
    // Checked again because the bag may have reached its limit while the question was open.
    if (!CanBagGrow()) return;
    if (HasMoney(IMT_DIAMOND_RED, Rules().inventory_expand_price)) {
        Network_Send::instance->C2G_INVENSLOT_EXTEND_Packet(Rules().inventory_expand_count);
    } else {
        UIMessageBox_TwoButton::Open(CommonUtil::GetSystemStr(kGoToStoreText), "GotoStore", GetNode());
    }
}

void BagSpaceScreen::GotoStore() {
    UIGameMenu::instance->OpenMenu(UI_TYPE::STORE);
}

}  // namespace halcyra
