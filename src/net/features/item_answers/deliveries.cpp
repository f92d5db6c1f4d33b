#include "net/features/item_answers.h"
#include "net/packet_reader.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/items/ui_random_box_result.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_receive.h"
#include "world/object_manager.h"

namespace halcyra::ItemAnswers {
namespace {

ItemList ReadBoxContents(PacketReader& packet) {
    ItemList items;
    for (int left = packet.ReadShort(); left > 0; --left) {
        const auto item = MakeShared<ItemData>(packet.ReadInt32());
        item->itemCount = packet.ReadInt32();
        item->itemUID = packet.ReadLong();
        items.push_back(item);
    }
    return items;
}

void ShowInResultWindow(UIRandomBoxResult& window, const ItemList& items, bool isFromStore) {
    window.isStoreRandom = isFromStore;
    for (const Shared<ItemData>& item : items) {
        // The window shows what was drawn, without the marks of an owned item.
        item->itemUID = 0;
        window.AddItem(item);
    }
    window.itemComplte();
    if (!window.isOverDirection) window.StartDirection();
}

// The contents of boxes that were opened together are shown together.
void CollectInPopup(UIGame& hud, const ItemList& items) {
    hud.ClickOpenPopupItemReceive();
    if (!UIPopupReceive::instance) return;
    for (const Shared<ItemData>& item : items) {
        UIPopupReceive::instance->AddItemData(item);
        --hud.itemOverUsingCount;
    }
    if (hud.itemOverUsingCount < 1) UIPopupReceive::instance->SetItemList();
}

}  // namespace

void Drop(PacketReader& packet) {
    packet.Skip(1);  // the kind of drop
    const int droppingOID = packet.ReadInt32();
    const int ownerOID = packet.ReadInt32();
    const int index = packet.ReadInt32();
    packet.Skip(4);
    if (LocalObject() && LocalObject()->nOID == ownerOID) {
        ObjectManager::instance->CheckRewardItem(droppingOID, index, ownerOID);
    }
}

void RandomBoxResult(PacketReader& packet, bool isFromStore) {
    const ItemList items = ReadBoxContents(packet);
    if (items.empty()) return;
    if (!UIRandomBoxResult::instance && !UIPopupReceive::instance && UIGameMenu::instance) {
        UIGameMenu::instance->OpenRandomBoxResult();
    }
    if (UIRandomBoxResult::instance) {
        ShowInResultWindow(*UIRandomBoxResult::instance, items, isFromStore);
    } else if (UIGame::instance) {
        CollectInPopup(*UIGame::instance, items);
    }
}

}  // namespace halcyra::ItemAnswers
