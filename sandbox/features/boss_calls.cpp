// The call that a boss makes as it appears: a world boss's is told to everyone in the world, whose notice strips show
// its portrait; a guild raid boss's only to those in its guild's copy of the raid, who read its own words over the
// HUD. A boss calls once, on the tick after it has come into the world, and again after each return. A world boss
// that a field held when it was first filled has been there all along and does not call; a guild raid's copy is
// filled for its guild as the first member comes in, and its boss wakes and calls then.
#include <set>

#include "sandbox/feature.h"
#include "sandbox/features/monsters.h"

namespace halcyra::sandbox {
namespace {

// "{0}이(가) 나타났습니다!", with the NPC's index.
constexpr int kBossCallText = 12001;
constexpr std::string_view kGuildRaidBoss = "boss_guild_raid";

class BossCalls final : public Feature {
public:
    using Feature::Feature;

    void OnTick() override {
        std::erase_if(called_, [this](int oid) { return !world.Find(oid); });
        for (Npc* npc : world.Npcs()) {
            if (npc->IsDead() || called_.contains(npc->oid)) continue;
            const bool isRaidBoss = npc->row.lclass == kGuildRaidBoss;
            const bool hasAppeared = npc->bornAt >= 0;
            if (!isRaidBoss && !(hasAppeared && IsWorldBoss(server, *npc))) continue;
            called_.insert(npc->oid);
            const Packet call = Packet(G2C_MESSAGE).Int32(kBossCallText).Int32(npc->row.index);
            for (Player* player : world.Players()) {
                if (!isRaidBoss || player->zone == npc->zone) player->Send(call);
            }
        }
    }

private:
    // The bosses that have called, until they leave the world.
    std::set<int> called_;
};

const Registration<BossCalls> kBossCalls;

}  // namespace
}  // namespace halcyra::sandbox
