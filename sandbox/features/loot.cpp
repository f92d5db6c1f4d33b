// What a monster's killer gets: experience and the draws of the monster's drop group.
#include "data/tables/loot_tables.h"
#include "net/protocol/item_protocol.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/monsters.h"

namespace halcyra::sandbox {

int KillExp(const XML_Npc& monster) {
    const int rank = monster.boss + 1;
    return (20 + 5 * monster.level + 3 * monster.level * monster.level) * rank * rank;
}

namespace {

// A world boss is the hour's shared fight and comes back every hour: its kill pays a sixth of what a boss of its
// level pays elsewhere, half as much again as a common monster of that level (about a tenth of a level at the boss's
// own level, a sixth of Lv.40's for the Lv.48 one).
constexpr int kWorldBossShare = kWhole / 6;

class Loot final : public Feature {
public:
    using Feature::Feature;

    void OnDeath(Actor& victim, Actor* killer) override {
        Npc* monster = victim.AsNpc();
        Player* player = killer ? killer->AsPlayer() : nullptr;
        if (!monster || !player) return;
        int exp = KillExp(monster->row);
        if (IsWorldBoss(server, *monster)) exp = Share(exp, kWorldBossShare);
        Get<Attributes>().GiveExp(*player, Share(exp, kWhole + player->stats[A_EXP_INC]));
        if (const auto group = Table<XML_Dropitem_Table>().Find(monster->row.drop_item_index)) {
            for (const XML_Dropitem_List_info& entry : group->Entries()) Draw(*player, *monster, entry);
        }
    }

private:
    void Draw(Player& player, const Npc& monster, const XML_Dropitem_List_info& entry) {
        if (!server.Chance(entry.prob)) return;
        int count = server.random.Int(entry.min_num, entry.max_num + 1);
        if (entry.item_index == kGold) count = Share(count, kWhole + player.stats[A_GOLD_INC]);
        Packet drop(G2C_ITEM);
        player.Send(
            drop.Byte(IP_DROP_ITEM).Byte(0).Int32(monster.oid).Int32(player.oid).Int32(entry.item_index).Int32(count));
        Get<Inventory>().Give(player, entry.item_index, count, DLL_ITEM_MONSTER_DROP);
    }
};

const Registration<Loot> kLoot;

}  // namespace
}  // namespace halcyra::sandbox
