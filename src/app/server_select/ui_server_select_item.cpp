/*
 * Fills one row of the server list from the account's data and passes a click on it to the
 * server-select screen. The number in the node's name ties the row to a server. The work is done
 * once, in OnCreate, so the account's list and the screen's instance must be there before a row is
 * created.
 */
#include "app/server_select/ui_server_select_item.h"

#include "app/server_select/ui_server_select_mobile.h"
#include "base/numbers.h"
#include "data/records/account_manager.h"
#include "data/util/display_names.h"
#include "engine/platform/settings.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"

namespace halcyra {
namespace {

// The busy states in which a server takes nobody in.
constexpr uint8_t SVR_BUSY_STATE_CANT = 3;
constexpr uint8_t SVR_BUSY_STATE_CHECK = 4;

}  // namespace

HALCYRA_COMPONENT(UIServerSelectItem);

void UIServerSelectItem::Describe(Type<UIServerSelectItem>& type) {
    type.Field("serverNameLabel", &UIServerSelectItem::serverNameLabel);
    type.Field("conditionLabel", &UIServerSelectItem::conditionLabel);
    type.Field("selectToggle", &UIServerSelectItem::selectToggle);
    type.Method("OnClickServerList", &UIServerSelectItem::OnClickServerList);
}

void UIServerSelectItem::OnCreate() {
    const AccountManager& account = *AccountManager::instance;
    // A name that is not a number gives 0, which lies outside the row numbers.
    myServerNum = ParseNumber<int>(GetNode().Name()).value_or(0);
    for (const sServerInfo& server : account.gameserverList) {
        if (server.serverIdx != myServerNum) continue;
        UIServerSelect_mobile::instance->AddServerListObj(GetNode());
        serverNameLabel->SetText(server.svrName);
        CommonUtil::ServerState(server.busyState, *conditionLabel);
        selectToggle->SetUsable(server.busyState != SVR_BUSY_STATE_CANT && server.busyState != SVR_BUSY_STATE_CHECK);
    }

    const int storedRow = Settings::instance->GetInt(UIServerSelect_mobile::kServerRowKey);
    // A stored row of 0 counts as no choice, and the account's index, which counts from 0, is used
    // instead: index 2 ticks row 3.
    if (myServerNum == (storedRow != 0 ? storedRow : account.currentGameServerIndex + 1)) selectToggle->SetOn(true);

    // Rows beyond the end of the list are hidden: with 4 servers, row 5 and later ones.
    if (myServerNum > std::ssize(account.gameserverList)) {
        serverNameLabel->SetText("준비중입니다.");
        conditionLabel->SetText("");
        selectToggle->SetUsable(false);
        SetActive(false);
    }
}

void UIServerSelectItem::OnClickServerList() const {
    // Rows count from 1 and positions from 0, so row 3 asks for position 2.
    UIServerSelect_mobile::instance->ChooseServer(myServerNum - 1);
}

}  // namespace halcyra
