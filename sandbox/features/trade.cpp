/*
 * Keeps each trade as a Deal in one list, from the ask until End erases it. The answer opens it,
 * an item and a sum of gold are noted in it, and Mark records each side's lock and confirmation;
 * the second confirmation runs Complete, the one place where goods move. A scripted player acts
 * through the same handlers, by packets passed to server.Handle. Such a call can end the deal, so
 * a Deal reference must not be used after it.
 */
#include "sandbox/features/trade.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "net/protocol/item_protocol.h"
#include "sandbox/features/inventory.h"

namespace halcyra::sandbox {

const Registration<Trade> kTrade;

namespace {

constexpr int kTaxColumn = 2;
constexpr float kPercent = 0.01f;
// "No such character": the answer to an ask of a name that nobody in the world goes by.
constexpr int kNotFoundText = 20004;

bool Holds(const std::vector<int>& oids, int oid) {
    return std::ranges::find(oids, oid) != oids.end();
}

}  // namespace

Trade::Trade(GameServer& gameServer) : Feature(gameServer) {
    On(C2G_ITEM, IP_TRADE_ASK, &Trade::Ask);
    On(C2G_ITEM, IP_TRADE_ANSWER, &Trade::Answer);
    On(C2G_ITEM, IP_TRADE_REGISTER_ITEM, &Trade::RegisterItem);
    // The protocol says diamond where this class deals in gold; all three such codes lead to the
    // gold handlers.
    On(C2G_ITEM, IP_TRADE_REGISTER_DIAMOND, &Trade::RegisterGold);
    On(C2G_ITEM, IP_TRADE_LOCK_ITEM, &Trade::LockItem);
    On(C2G_ITEM, IP_TRADE_LOCK_DIAMOND, &Trade::LockGold);
    On(C2G_ITEM, IP_TRADE_CONFIRM_ITEM, &Trade::ConfirmItem);
    On(C2G_ITEM, IP_TRADE_CONFIRM_DIAMOND, &Trade::ConfirmGold);
    On(C2G_ITEM, IP_TRADE_CANCEL, &Trade::Cancel);
}

// Both parts are whole percents and simply add up: 5 from the table and a castle tax of 3 make 8.
int Trade::TaxPercent() const {
    return server.Constant("gct_general_1", kTaxColumn) + castleTax;
}

void Trade::LockOffer(Player& scripted) {
    server.Handle(scripted, Packet(C2G_ITEM).Byte(IP_TRADE_LOCK_ITEM));
}

// An ask that still waits for its answer is ended as well, which frees the other side for a new
// one.
void Trade::OnLeave(Player& player) {
    if (Deal* deal = DealOf(player.oid)) End(*deal, IP_TRADE_CANCEL);
}

void Trade::Ask(Player& player, PacketReader& request) {
    const std::string name = request.ReadString();
    Player* partner = nullptr;
    for (Player* other : world.Players()) {
        // The asker never matches, so nobody can trade with himself.
        if (other->character.name == name && other != &player) partner = other;
    }
    if (!partner) return player.Send(Packet(G2C_MESSAGE).Int32(kNotFoundText));
    // An unanswered ask counts as a deal too. DealOf returns the first deal it finds for a player,
    // so nobody may be in two.
    if (DealOf(player.oid) || DealOf(partner->oid)) return;
    // Each ask gets a new key, so a late answer to an earlier ask does not open this one.
    Deal& deal = deals_.emplace_back(Deal{.asker = player.oid, .partner = partner->oid, .key = nextKey_++});
    if (!partner->IsScripted()) {
        return partner->Send(Packet(G2C_ITEM)
                                 .Byte(IP_TRADE_ASK)
                                 .Int32(deal.key)
                                 .Int32(player.oid)
                                 .Int32(player.character.pid)
                                 .String(player.character.name));
    }
    const auto wish = acceptsAsk.find(name);
    // A name missing from the map accepts; only an entry of false declines.
    const bool accepts = wish == acceptsAsk.end() || wish->second;
    server.Handle(
        *partner,
        Packet(C2G_ITEM).Byte(IP_TRADE_ANSWER).String(player.character.name).Int32(deal.key).Int32(accepts ? 1 : 0));
}

void Trade::Answer(Player& player, PacketReader& request) {
    request.ReadString();
    const int key = request.ReadInt32();
    const bool accepts = request.ReadInt32() == 1;
    Deal* deal = DealOf(player.oid);
    // The deal is found by the player and proved by its key; the name in the packet is read past.
    // An open deal takes no second answer.
    if (!deal || deal->key != key || deal->isOpen) return;
    if (!accepts) return End(*deal, -1);
    Open(*deal);
}

void Trade::RegisterItem(Player& player, PacketReader& request) {
    const int64_t uid = request.ReadLong();
    // The inventory and slot are read past, because the uid alone finds the item.
    request.ReadByte();
    request.ReadShort();
    const int count = request.ReadInt32();
    Deal* deal = DealOf(player.oid);
    Item* item = Inventory::Find(player.character, uid);
    // One item for each deal, and it cannot be swapped: once itemOwner is set, further offers are
    // refused.
    if (!deal || !deal->isOpen || deal->itemOwner != 0 || !item || count < 1 || count > item->count ||
        Get<Inventory>().RowOf(item->index).trade != 1) {
        return LogWarning("sandbox: a trade's item offer refused");
    }
    // Only noted: the item stays in its owner's bag and may change before the exchange, so
    // Complete looks it up again.
    deal->itemOwner = player.oid;
    deal->itemUid = uid;
    deal->itemCount = count;
    Packet packet(G2C_ITEM);
    packet.Byte(IP_TRADE_REGISTER_ITEM).Int32(player.oid).Int32(count);
    WriteItemRecord(packet, *item, 0, true);
    Tell(*deal, packet);
}

void Trade::RegisterGold(Player& player, PacketReader& request) {
    const int amount = request.ReadInt32();
    Deal* deal = DealOf(player.oid);
    // The item's owner cannot put up the gold as well, and the sum must be in the bag now. It is
    // not set aside, so Complete counts it again.
    if (!deal || !deal->isOpen || deal->goldOwner != 0 || deal->itemOwner == player.oid || amount < 1 ||
        Inventory::Count(player.character, kGold) < amount) {
        return LogWarning("sandbox: a trade's gold offer refused");
    }
    deal->goldOwner = player.oid;
    deal->gold = amount;
    Tell(*deal, Packet(G2C_ITEM).Byte(IP_TRADE_REGISTER_DIAMOND).Int32(player.oid).Int32(amount));
}

// Both lock codes fill the same list, so a player locks once, whichever code is used. The
// confirmations work alike.
void Trade::LockItem(Player& player, PacketReader&) {
    Mark(player, IP_TRADE_LOCK_ITEM, &Deal::locked);
}

void Trade::LockGold(Player& player, PacketReader&) {
    Mark(player, IP_TRADE_LOCK_DIAMOND, &Deal::locked);
}

void Trade::ConfirmItem(Player& player, PacketReader&) {
    Mark(player, IP_TRADE_CONFIRM_ITEM, &Deal::confirmed);
}

void Trade::ConfirmGold(Player& player, PacketReader&) {
    Mark(player, IP_TRADE_CONFIRM_DIAMOND, &Deal::confirmed);
}

void Trade::Cancel(Player& player, PacketReader&) {
    // Counts each request received, even one from a player without a deal.
    ++cancels;
    if (Deal* deal = DealOf(player.oid)) End(*deal, IP_TRADE_CANCEL);
}

void Trade::Open(Deal& deal) {
    deal.isOpen = true;
    if (Player* asker = PlayerOf(deal.asker)) asker->Send(Packet(G2C_ITEM).Byte(IP_TRADE_OPEN).Int32(deal.partner));
    if (Player* partner = PlayerOf(deal.partner)) partner->Send(Packet(G2C_ITEM).Byte(IP_TRADE_OPEN).Int32(deal.asker));
    if (scriptedItem == 0) return;
    for (int oid : {deal.asker, deal.partner}) {
        Player* scripted = PlayerOf(oid);
        if (!scripted || !scripted->IsScripted()) continue;
        const auto stock = std::ranges::find_if(scripted->character.items, [this](const Item& item) {
            return item.index == scriptedItem && item.inventory == IT_BASE;
        });
        // The first scripted side decides: without the item in its base inventory nothing is put
        // up, and the other side is not tried.
        if (stock == scripted->character.items.end()) return;
        // RegisterItem checks this offer like a client's, so a scriptedItemCount above the stack's
        // count is refused.
        return server.Handle(*scripted, Packet(C2G_ITEM)
                                            .Byte(IP_TRADE_REGISTER_ITEM)
                                            .Long(stock->uid)
                                            .Byte(stock->inventory)
                                            .Short(stock->slot)
                                            .Int32(scriptedItemCount));
    }
}

// `marks` picks the list, locked or confirmed. A player enters each list once, so two entries mean
// both sides.
void Trade::Mark(Player& player, int code, std::vector<int> Deal::* marks) {
    Deal* deal = DealOf(player.oid);
    if (!deal || !deal->isOpen || Holds((*deal).*marks, player.oid)) return;
    ((*deal).*marks).push_back(player.oid);
    Tell(*deal, Packet(G2C_ITEM).Byte(code).Int32(player.oid));
    // Returns at once, since Complete erases the deal on every path and ScriptedTurn would read a
    // dead one.
    if (marks == &Deal::confirmed && deal->confirmed.size() == 2) return Complete(*deal);
    ScriptedTurn(*deal);
}

// Checks everything before anything moves, so that a refused trade costs neither side.
void Trade::Complete(Deal& deal) {
    Player* seller = PlayerOf(deal.itemOwner);
    Player* buyer = PlayerOf(deal.goldOwner);
    Item* item = seller ? Inventory::Find(seller->character, deal.itemUid) : nullptr;
    Inventory& inventory = Get<Inventory>();
    if (!seller || !buyer || !item || item->count < deal.itemCount ||
        Inventory::Count(buyer->character, kGold) < deal.gold) {
        return End(deal, IP_TRADE_CANCEL);
    }
    const XML_Item& row = inventory.RowOf(item->index);
    // A stack must take the whole count by itself: with an nps of 100, a trade of 30 fits on a
    // stack of 70 but not on one of 71.
    const auto stack = std::ranges::find_if(buyer->character.items, [&](const Item& owned) {
        return owned.index == item->index && owned.inventory == IT_BASE && owned.count + deal.itemCount <= row.nps;
    });
    // A slot of 0 means that none is free. An item that does not stack always needs a free slot.
    const bool fits =
        (row.nps > 1 && stack != buyer->character.items.end()) || inventory.FreeSlot(buyer->character) != 0;
    if (!fits) return End(deal, IP_TRADE_CANCEL);

    // Rounded to the nearest whole: 8 percent of 90 gold is 7.2, so the fee is 7 and the seller
    // gets 83; of 5 gold it is 0.4, so nothing.
    const int fee =
        static_cast<int>(std::nearbyint(static_cast<float>(TaxPercent()) * kPercent * static_cast<float>(deal.gold)));
    // Copied before Consume, after which `item` may no longer point at a living item.
    Item moved = *item;
    moved.count = deal.itemCount;
    inventory.Consume(*seller, *item, deal.itemCount);
    if (row.nps > 1) {
        inventory.Give(*buyer, moved.index, moved.count);
    } else {
        // A single item is passed as the whole record, so that it keeps more than its index and
        // count.
        inventory.Give(*buyer, moved);
    }
    inventory.Take(*buyer, kGold, deal.gold);
    // The buyer pays the full sum and the seller gets it less the fee, which goes to nobody.
    inventory.Give(*seller, kGold, deal.gold - fee);
    ++completed;
    End(deal, IP_TRADE_COMPLETE);
}

// A code of -1 ends an ask that was declined, of which nobody is told.
void Trade::End(Deal& deal, int code) {
    if (code == IP_TRADE_COMPLETE) Tell(deal, Packet(G2C_ITEM).Byte(IP_TRADE_COMPLETE));
    if (code == IP_TRADE_CANCEL) Tell(deal, Packet(G2C_ITEM).Byte(IP_TRADE_CANCEL).Int32(0));
    // Found by address, so `deal` must be an element of deals_ and not a copy. The reference is
    // dead afterwards, and later deals move down.
    std::erase_if(deals_, [&](const Deal& other) { return &other == &deal; });
}

void Trade::Tell(const Deal& deal, const Packet& packet) const {
    for (int oid : {deal.asker, deal.partner}) {
        if (Player* player = PlayerOf(oid)) player->Send(packet);
    }
}

// Runs after each new mark that does not complete the deal. Facing a scripted buyer, the item's
// lock brings the gold and its lock, and the item owner's confirmation brings the buyer's, which
// completes the trade.
void Trade::ScriptedTurn(Deal& deal) {
    for (int oid : {deal.asker, deal.partner}) {
        Player* scripted = PlayerOf(oid);
        if (!scripted || !scripted->IsScripted() || deal.itemOwner == 0) continue;
        if (deal.itemOwner == oid) {
            // The seller waits until gold is up and locked. The last test stops it from confirming
            // again when its own mark leads back here.
            if (deal.goldOwner == 0 || !Holds(deal.locked, deal.goldOwner) || Holds(deal.confirmed, oid)) continue;
            // Leaves the loop at once, because the confirmation may have completed and erased the
            // deal.
            return server.Handle(*scripted, Packet(C2G_ITEM).Byte(IP_TRADE_CONFIRM_ITEM));
        }
        if (deal.goldOwner == 0 && Holds(deal.locked, deal.itemOwner)) {
            server.Handle(*scripted, Packet(C2G_ITEM).Byte(IP_TRADE_REGISTER_DIAMOND).Int32(scriptedOffer));
            return server.Handle(*scripted, Packet(C2G_ITEM).Byte(IP_TRADE_LOCK_DIAMOND));
        }
        if (Holds(deal.confirmed, deal.itemOwner) && !Holds(deal.confirmed, oid)) {
            return server.Handle(*scripted, Packet(C2G_ITEM).Byte(IP_TRADE_CONFIRM_DIAMOND));
        }
    }
}

// The pointer holds only until the next ask or end changes the list.
Trade::Deal* Trade::DealOf(int oid) {
    const auto found =
        std::ranges::find_if(deals_, [oid](const Deal& deal) { return deal.asker == oid || deal.partner == oid; });
    return found == deals_.end() ? nullptr : &*found;
}

// Null for an id that the world does not find and for an actor that is no player; callers must
// check.
Player* Trade::PlayerOf(int oid) const {
    Actor* actor = world.Find(oid);
    return actor ? actor->AsPlayer() : nullptr;
}

}  // namespace halcyra::sandbox
