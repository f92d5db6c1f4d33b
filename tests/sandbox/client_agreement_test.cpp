// Feeds what the sandbox sends to the client's own handlers, which were written apart from it.
#include <cmath>

#include "data/loading/table_manager.h"
#include "sandbox/features/buffs.h"
#include "sandbox/features/combat.h"
#include "sandbox/features/teleports.h"
#include "sandbox/sandbox.h"
#include "support/core/packed_content.h"
#include "support/registered_bundles.h"
#include "support/wire_test.h"

namespace halcyra::sandbox {
namespace {

// Runs a whole sandbox server beside the client's real packet handlers and checks that the client
// ends up with the same world. The scripted player's packets are framed and handed to the wire
// test's peer, and the client's registry is then compared with the server's own objects. The
// tables are installed from the same packed folder that the sandbox reads, so both sides work from
// the same rows.
class ClientAgreement : public test::WireTest {
protected:
    ClientAgreement() {
        test::RegisterPackedBundles();
        TableManager::tableList.Install(std::make_unique<TableSet>(TableSet::FromFolder(test::PackedContent().root)));
        AddLocalPlayer();
    }

    // Rounds up to whole frames, so even the shortest wait gets one. In each frame the sandbox is
    // updated before the client steps.
    void Play(double seconds) {
        const auto frames = static_cast<int>(std::ceil(seconds / kFrameSeconds));
        for (int frame = 0; frame < frames; ++frame) {
            box.Update();
            Step();
        }
    }

    Sandbox box{{test::PackedContent().root}, clock};
};

TEST_F(ClientAgreement, TheClientSeesTheWorldThatTheSandboxHolds) {
    constexpr int kElixir = 15201;
    GameServer& server = box.game;
    server.Get<Combat>().isSteady = true;
    Player& hero = server.AddScriptedPlayer("Hero");
    // The client's own player is compared with this one below, which only makes sense if both go
    // by the same id.
    ASSERT_EQ(hero.oid, kLocalID);
    server.Get<Teleports>().Send(hero, 3);
    Npc& slime = *server.world.Nearest(hero, 101);
    hero.position = slime.position;

    Player& other = server.AddScriptedPlayer("동료", PC_GUNNER);
    other.character.standing.guildName = "길드";
    other.character.standing.guildRank = 3;
    server.Get<Buffs>().Give(other, kElixir);
    server.Get<Teleports>().Send(other, hero.zone, slime.position + Vec3(2, 0, 0));

    // Set before Start, so that what Start sends reaches the client; the packets of the setup
    // above did not pass through this hook.
    hero.deliver = [this](const Packet& packet) { peer.Send(packet.Frame()); };
    server.Start(hero);
    Play(0.5);
    const auto seen = registry->GetObject(other.oid);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->szName, "동료");
    EXPECT_EQ(registry->GetPlayer(other.character.pid)->G_Rank, 3);
    EXPECT_TRUE(seen->isHaveBuff(kElixir));
    EXPECT_EQ(registry->playerObject()->status.physical_dmg(), hero.stats[A_PHYSICAL_DMG]);

    server.Get<Combat>().Cast(other, 341, slime.oid);
    Play(2);
    EXPECT_LT(slime.hp, slime.stats[A_MAX_HP]);
    EXPECT_EQ(registry->GetObject(slime.oid)->status.real_hp, slime.hp);

    // A killed monster stays in the client's registry with its dead flag set, while a player who
    // leaves is removed from it.
    server.Get<Combat>().Kill(slime, &hero);
    server.Leave(other);
    Play(0.1);
    EXPECT_TRUE(registry->GetObject(slime.oid)->GState() & CGSF_DEAD);
    EXPECT_EQ(registry->playerObject()->status.exp, hero.character.exp);
    EXPECT_FALSE(registry->GetObject(seen->nOID));
}

}  // namespace
}  // namespace halcyra::sandbox
