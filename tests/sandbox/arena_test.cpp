// The sandbox's arena: a duel that the player walks out of before its end is lost, as the entry it took is spent.
#include "net/protocol/etc_protocol.h"
#include "sandbox/sandbox_fixture.h"

namespace halcyra::sandbox {
namespace {

constexpr int kOpponent = 90001;

class SandboxArena : public SandboxTest {
protected:
    void Handle(const Packet& request) { game.Handle(hero, request); }

    void EnterDuel() {
        Packet request = Packet(C2G_ETC).Byte(ETCP_DUNGEON_PVP_PLAY_START).Int32(kOpponent).Byte(0);
        for (int box = 0; box < 5; ++box) request.Byte(0);
        Handle(request.Byte(0));
    }
    void ReportWin() {
        Handle(Packet(C2G_ETC).Byte(ETCP_DUNGEON_PVP_PLAY_END).Byte(1).Int32(40).Int32(kOpponent).Byte(0));
    }
    void Leave() { Handle(Packet(C2G_ETC).Byte(ETCP_DUNGEON_PLAY_EXIT)); }

    // The arena records that the player has been told of since the last call.
    int StandingsSent() {
        int sent = 0;
        for (const Bytes& body : Take(hero, G2C_ETC)) sent += !body.empty() && body[0] == ETCP_PVP_INFO;
        return sent;
    }

    Player& hero = game.AddScriptedPlayer("Hero", PC_LANCER);
    const Standing& standing = hero.character.standing;
};

TEST_F(SandboxArena, ADuelLeftBeforeItsEndIsLostAndOneReportedIsNotCountedAgain) {
    ReportWin();
    ASSERT_EQ(standing.pvpStreak, 1);
    const int score = standing.pvpScore;
    StandingsSent();

    EnterDuel();
    Leave();
    EXPECT_EQ(standing.pvpLosses, 1);
    EXPECT_EQ(standing.pvpStreak, 0);
    EXPECT_LT(standing.pvpScore, score);
    EXPECT_EQ(StandingsSent(), 1) << "the client is told of the loss";

    // The exit through a result's button comes after the report: the duel has already been counted.
    EnterDuel();
    ReportWin();
    Leave();
    EXPECT_EQ(standing.pvpLosses, 1);
    EXPECT_EQ(standing.pvpWins, 2);
    EXPECT_EQ(StandingsSent(), 0);
}

}  // namespace
}  // namespace halcyra::sandbox
