/*
 * Turns a request to craft into one exchange of materials and gold for the product. Make reads the
 * whole request, then checks the recipe, the offered stacks, the gold and the room in that order,
 * and answers the first failure through Refuse. The inventory changes only after the last check,
 * so a refused request costs the player nothing.
 */
#include "sandbox/features/craft.h"

#include <map>
#include <utility>

#include "data/tables/loot_tables.h"
#include "sandbox/features/achievements.h"
#include "sandbox/features/inventory.h"

namespace halcyra::sandbox {
namespace {

const Registration<Craft> kCraft;
// An exchange of the exchange event is no craft.
constexpr int kExchangeRecipe = 1;

// A stack that the client offers, and how many pieces of it.
struct Entry {
    int64_t uid = 0;
    int count = 0;
};

}  // namespace

Craft::Craft(GameServer& gameServer) : Feature(gameServer) {
    On(C2G_CRAFT, CRP_CRAFT, &Craft::Make);
}

// The cost is the recipe's, not the one that the client worked out; the stacks must be the recipe's materials and
// hold what they are said to.
void Craft::Make(Player& player, PacketReader& request) {
    const int recipeIndex = request.ReadInt32();
    const int count = request.ReadByte();
    // This number, like the byte and the short in each entry, is read only to reach what follows
    // it.
    request.ReadInt32();
    std::vector<Entry> entries(request.ReadByte());
    for (Entry& entry : entries) {
        entry.uid = request.ReadLong();
        request.ReadByte();
        request.ReadShort();
        entry.count = request.ReadInt32();
    }
    const auto recipe = Table<TXGameTable::XML_Craft_Table>().Find(recipeIndex);
    if (!recipe || count < 1 || count > recipe->max_count) return Refuse(player, CRR_NO_MATERIAL, recipeIndex);
    // The exchange empties the refusal as it is used, so it meets one request only; a request that
    // fails the check above leaves it waiting.
    if (refusal) return Refuse(player, *std::exchange(refusal, std::nullopt), recipeIndex);

    std::map<int, int> sent;
    // Sums up what is asked of each stack, so that a stack named twice isn't counted twice: 6 and
    // 6 from a stack of 10 make 12 and are refused.
    std::map<int64_t, int> taken;
    for (const Entry& entry : entries) {
        const Item* item = Inventory::Find(player.character, entry.uid);
        if (!item || entry.count < 1 || item->inventory == IT_WEAR || (item->bits & IB_LOCKED) != 0 ||
            (taken[entry.uid] += entry.count) > item->count) {
            return Refuse(player, CRR_NO_MATERIAL, recipeIndex);
        }
        sent[item->index] += entry.count;
    }
    for (size_t k = 0; k < recipe->material_item_index.size(); ++k) {
        const int material = recipe->material_item_index[k];
        if (material < 1) continue;
        // The amount must match exactly: at 3 pieces each, 4 products need 12, and 11 or 13 are
        // refused. Matched materials are erased, so whatever is left in the map is foreign to the
        // recipe.
        if (sent[material] != count * recipe->material_item_num[k]) return Refuse(player, CRR_NO_MATERIAL, recipeIndex);
        sent.erase(material);
    }
    if (!sent.empty()) return Refuse(player, CRR_NO_MATERIAL, recipeIndex);
    Inventory& inventory = Get<Inventory>();
    const int gold = recipe->cost_gold * count;
    if (Inventory::Count(player.character, kGold) < gold) return Refuse(player, CRR_NO_GOLD, recipeIndex);
    // A stack of the product may take them all, but a place each is what the client asks for too.
    int room = 0;
    // Bag places count from 1. The materials still lie in the bag here, so places that they would
    // free don't count as room.
    for (int slot = 1, size = inventory.BagSize(player.character); slot <= size; ++slot) {
        if (!Inventory::FindAt(player.character, IT_BASE, slot)) ++room;
    }
    if (room < count) return Refuse(player, CRR_BAG_FULL, recipeIndex);

    inventory.Take(player, kGold, gold);
    for (const Entry& entry : entries) {
        // Looked up anew by uid, since consuming one stack may change the list that holds the
        // others.
        if (Item* item = Inventory::Find(player.character, entry.uid)) inventory.Consume(player, *item, entry.count);
    }
    inventory.Give(player, recipe->craft_item_index, count);
    player.Send(Packet(G2C_CRAFT).Byte(CRP_CRAFT).Int32(recipeIndex).Byte(count));
    if (recipe->craft_type != kExchangeRecipe)
        CountEventMissions(server, player, TXGameTable::ACHIEVEMENT_TYPE::ITEM_CRAFT, 0, count);
}

void Craft::Refuse(Player& player, CRAFT_REFUSAL reason, int recipeIndex) const {
    // Laid out like the answer to a success, with the reason in place of CRP_CRAFT and a count of
    // 0.
    player.Send(Packet(G2C_CRAFT).Byte(reason).Int32(recipeIndex).Byte(0));
}

}  // namespace halcyra::sandbox
