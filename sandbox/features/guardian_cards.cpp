/*
 * Breaks guardian cards down into pieces in two passes over the stacks that the client names.
 * Decompose reads the whole request, then checks each stack and adds up the pieces; only when
 * every check has passed does it consume the cards, give the pieces in one go and answer that it
 * is done. Any failed check leaves through Refuse, which sends a text and a failed answer, so a
 * refused request costs no cards.
 */
#include "sandbox/features/guardian_cards.h"

#include <set>
#include <vector>

#include "net/protocol/item_codes.h"
#include "net/protocol/item_protocol.h"
#include "net/protocol/store_codes.h"

namespace halcyra::sandbox {
namespace {

constexpr std::string_view kCard = "isc_guardian_card";
constexpr int kMostStacks = 20;
// Its stack limit is the most pieces that one request may give.
constexpr int kPieceCapItem = 14011;
constexpr uint8_t kDone = 1;
constexpr uint8_t kFailed = 0;

const Registration<GuardianCards> kGuardianCards;

}  // namespace

GuardianCards::GuardianCards(GameServer& gameServer) : Feature(gameServer) {
    On(C2G_ITEM, IP_DECOMPOSITION, &GuardianCards::Decompose);
}

void GuardianCards::Refuse(Player& player, int text) {
    player.Send(Packet(G2C_MESSAGE).Int32(text));
    player.Send(Packet(G2C_ITEM).Byte(IP_DECOMPOSITION).Byte(kFailed));
}

void GuardianCards::Decompose(Player& player, PacketReader& request) {
    const uint8_t type = request.ReadByte();
    const int stackCount = request.ReadByte();
    struct Stack {
        int64_t uid = 0;
        int count = 0;
    };
    std::vector<Stack> stacks;
    for (int stack = 0; stack < stackCount; ++stack) {
        Item* item = Inventory::ReadReference(player, request);
        const int count = request.ReadInt32();
        // The stack is kept by its uid, not by pointer, and a reference that finds no item is kept
        // as uid 0 for the checks below to judge.
        stacks.push_back({item ? item->uid : 0, count});
    }
    if (refusal != 0) return Refuse(player, refusal);
    if (type != IDT_GUARDIAN_CARD || stacks.empty()) return Refuse(player, kMissingText);
    if (stackCount > kMostStacks) return Refuse(player, kTooManyText);

    const Inventory& inventory = Get<Inventory>();
    std::set<int64_t> seen;
    int pieceIndex = 0;
    int pieces = 0;
    for (const Stack& stack : stacks) {
        const Item* item = Inventory::Find(player.character, stack.uid);
        // Each entry is compared with the full stack on its own, so a stack of 5 named twice would
        // otherwise count as 10 cards.
        if (!item || !seen.insert(stack.uid).second) return Refuse(player, kMissingText);
        const XML_Item& row = inventory.RowOf(item->index);
        const bool isSound = row.sub_type == kCard && item->inventory == IT_BASE && (item->bits & IB_LOCKED) == 0 &&
                             row.decomposition_item_index != 0 && row.decomposition_item_num > 0 && stack.count > 0 &&
                             stack.count <= item->count;
        // One Give hands out the whole total, so all stacks must yield the same piece; 0 means
        // that no stack has set it yet.
        if (!isSound || (pieceIndex != 0 && pieceIndex != row.decomposition_item_index)) {
            return Refuse(player, kMissingText);
        }
        pieceIndex = row.decomposition_item_index;
        // Stacks of 3 cards at 10 pieces and 2 cards at 5 come to 40.
        pieces += stack.count * row.decomposition_item_num;
    }
    if (pieces > inventory.RowOf(kPieceCapItem).nps) return Refuse(player, kTooManyText);
    if (inventory.FreeSlot(player.character) == 0) return Refuse(player, kBagFullText);

    for (const Stack& stack : stacks) {
        if (Item* item = Inventory::Find(player.character, stack.uid))
            Get<Inventory>().Consume(player, *item, stack.count);
    }
    Get<Inventory>().Give(player, pieceIndex, pieces);
    player.Send(Packet(G2C_ITEM).Byte(IP_DECOMPOSITION).Byte(kDone));
}

}  // namespace halcyra::sandbox
