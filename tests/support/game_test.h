// The fixture of scenario tests: the real client, past the download, with its sandbox.
//
//     TEST_F(GameTest, TheGunnerReachesTheMeadow) {
//         EnterWorld({.pcClass = PC_GUNNER, .level = 30});
//         TeleportTo(3);
//         EXPECT_TRUE(Sees("..."));
//     }
#pragma once

#include <gtest/gtest.h>

#include "app/halcyra_manager.h"
#include "sandbox/features/teleports.h"
#include "support/driver.h"
#include "support/enter_world.h"
#include "world/object_manager.h"

namespace halcyra::test {

class GameTest : public testing::Test, public Driver {
protected:
    GameTest() : Driver({.skipPatch = true}) {}

    // Returns with the hero standing in its map, and the controls free.
    void EnterWorld(const Hero& hero = {}) { test::EnterWorld(*this, hero); }

    // The server sends the player to a teleport row of the game-data table. Returns once the player stands there.
    void TeleportTo(int teleportIndex) {
        Server().Get<sandbox::Teleports>().Send(ServerPlayer(), teleportIndex);
        Step(2);
        WaitUntilInWorld(*this);
        Step(2);
    }

    sandbox::GameServer& Server() { return Servers().game; }
    // The server's side of the client's player. A reconnect makes a new one.
    sandbox::Player& ServerPlayer() {
        sandbox::Player* player = Server().sessions.ClientPlayer();
        if (!player) throw Error("the client is not in the world");
        return *player;
    }
};

}  // namespace halcyra::test
