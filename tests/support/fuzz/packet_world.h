// A client that stands in the world, with the window manager and the HUD up, for feeding packets to its handlers.
// It is built once, and built anew only when a packet has taken it out of the world for good.
#pragma once

#include <memory>
#include <vector>

#include "net/frame.h"
#include "support/driver.h"

namespace halcyra::test {

class PacketWorld {
public:
    // Builds it on the first call, and again once it has left the world.
    static PacketWorld& Ready();
    static void Release();

    // Every id that the client has a handler for, lobby and game alike.
    const std::vector<uint8_t>& HandledIds() const { return handledIds_; }
    // What the server would send to bring each of the world's players and NPCs into view.
    std::vector<NetMessage> CreationPackets() const;
    // Sends them from the server as frames, and runs the frames that take them in.
    void Deliver(const std::vector<NetMessage>& packets);

private:
    PacketWorld();
    bool StandsInWorld() const;
    void ComeBack();

    std::unique_ptr<Driver> game_;
    std::vector<uint8_t> handledIds_;
    int inputsSinceBuilt_ = 0;
};

}  // namespace halcyra::test
