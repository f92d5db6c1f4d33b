// The fixture for testing the sandbox by itself, with a bare socket or a scripted player in place of the client.
#pragma once

#include <gmock/gmock.h>

#include <cmath>

#include "sandbox/feature.h"
#include "sandbox/sandbox.h"
#include "support/core/packed_content.h"
#include "support/core/tcp_peer.h"

namespace halcyra::sandbox {

class SandboxTest : public testing::Test {
protected:
    void RunFor(double seconds) {
        const auto steps = static_cast<int>(std::ceil(seconds / kStepSeconds));
        for (int step = 0; step < steps; ++step) {
            clock.Advance(kStepSeconds);
            box.Update();
        }
    }

    // The bodies of the packets of that id that a scripted player has received since the last call.
    static std::vector<Bytes> Take(Player& player, G2C_PROTOCOL id) {
        std::vector<Bytes> bodies;
        std::erase_if(player.received, [&](const NetMessage& message) {
            if (message.packetType == id) bodies.push_back(message.packetData);
            return message.packetType == id;
        });
        return bodies;
    }

    static constexpr double kStepSeconds = 0.05;

    SteppedClock clock;
    Sandbox box{{test::PackedContent().root}, clock};
    GameServer& game = box.game;
};

}  // namespace halcyra::sandbox
