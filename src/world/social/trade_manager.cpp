#include "world/social/trade_manager.h"

#include "data/records/item_data.h"
#include "data/util/nodes.h"
#include "net/network_send.h"
#include "ui/screens/social/ui_trade.h"
#include "ui/screens/social/ui_trade_ask_box.h"
#include "ui/screens/social/ui_trade_counter.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"

namespace halcyra {

void TradeManager::Init() {
    GetNode().KeepAcrossScenes();
}

// An ask that no box can show is declined at once, so the asker is not left waiting.
void TradeManager::RecvTradeAsk(int key, int oid, int pid, const std::string& askName) {
    if (!UIGameMenu::instance) return Network_Send::instance->C2G_Trade_Answer(askName, key, 0);
    if (!UITradeAskBox::instance) {
        const Ref<Node> box = UIObjectPool::instance->OpenUI(UI_TYPE::TRADEASKBOX, UIGameMenu::instance->goMenuRoot);
        CommonUtil::InitTransform(box);
    }
    if (UITradeAskBox::instance) UITradeAskBox::instance->SetAskUserData(key, oid, pid, askName);
}

void TradeManager::RecvOpenTrade(int oid) {
    const Shared<ObjectData> partner = ObjectManager::instance->GetObject(oid);
    tradeTargetOid = partner ? oid : 0;
    tradeTarget = partner ? std::optional(BaseMember{.PID = partner->nPID, .Name = partner->szName, .isConnect = true})
                          : std::nullopt;
    // A trade that no window can show is cancelled at once, so the partner is not left waiting.
    if (!partner || !UIGameMenu::instance) return Network_Send::instance->C2G_Trade_Cancel();
    const Ref<Node> window = UIObjectPool::instance->OpenUI(UI_TYPE::TRADE, UIGameMenu::instance->goMenuRoot);
    CommonUtil::InitTransform(window);
}

void TradeManager::ForgetPartner() {
    tradeTarget.reset();
    tradeTargetOid = 0;
}

void TradeManager::SendRegisterItem(const Shared<ItemData>& item) {
    const Ref<UITrade> window = UITrade::instance;
    if (!item || !window) return;
    if (item->itemCount != 1) return window->popupItemCounter->Open(item);
    window->SetCheckItem(item->itemUID);
    Network_Send::instance->C2G_Trade_Register_Item(*item);
}

}  // namespace halcyra
