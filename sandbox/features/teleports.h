// Moves players between places and maps.
#pragma once

#include "sandbox/feature.h"

namespace halcyra::sandbox {

class Teleports final : public Feature {
public:
    static constexpr int kTown = 1;

    explicit Teleports(GameServer& gameServer);

    // To a teleport row of the game-data table; false when there is none.
    bool Send(Player& player, int teleportIndex);
    // A map that the client plays by itself is always the player's own copy.
    void Send(Player& player, Zone zone, Vec3 position, float facing = 0);
    // Back to the last place outside an instance.
    void SendBack(Player& player);
    // The client has the map: the player joins the others there.
    void Arrive(Player& player);

    void OnCreate(Character& character) override;

private:
    void RequestByIndex(Player& player, PacketReader& request);
    void RequestPaid(Player& player, PacketReader& request);
    void RequestForQuest(Player& player, PacketReader& request);
    void Confirm(Player& player, PacketReader& request);
};

}  // namespace halcyra::sandbox
