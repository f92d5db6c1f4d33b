// The trade window's side of the trade answers.
#include "net/features/trade_announcements.h"

#include "ui/screens/social/ui_trade.h"
#include "world/object_manager.h"

namespace halcyra::TradeAnnouncements {
namespace {

bool IsOwn(int oid) {
    const Shared<ObjectData> object = ObjectManager::instance->GetObject(oid);
    // The null test comes first so that an unknown id does not match a missing local player. Such
    // an id counts as the other side's.
    return object && object == LocalObject();
}

}  // namespace

void ItemOffered(const Shared<ItemData>& item, int ownerOid) {
    // The window gets the owner as an object, looked up by id at the time of the answer.
    if (UITrade::instance) UITrade::instance->SetRegisterItem(item, ObjectManager::instance->GetObject(ownerOid));
}

void GoldOffered(int amount, int ownerOid) {
    if (UITrade::instance) UITrade::instance->RegisterCash(amount, ObjectManager::instance->GetObject(ownerOid));
}

void Locked(int oid, bool isGold) {
    // The first argument picks the side of the window, true for the player's own; Confirmed uses
    // the same rule.
    if (UITrade::instance) UITrade::instance->SetLock(IsOwn(oid), isGold);
}

void Confirmed(int oid, bool isGold) {
    if (UITrade::instance) UITrade::instance->SetConfirm(IsOwn(oid), isGold);
}

void Ended() {
    if (UITrade::instance) UITrade::instance->Finish();
}

}  // namespace halcyra::TradeAnnouncements
