// The time dungeons: a start is free while the dungeon's counter has starts left, and then takes one of its
// tickets; it gives the admission buff and sends the player in. While the admission lasts, the player may enter again.
#pragma once

#include "sandbox/feature.h"

namespace halcyra::sandbox {

class TimeDungeons final : public Feature {
public:
    static constexpr int kDungeonCount = 4;
    // The system string of a start below the dungeon's level.
    static constexpr int kTooLowText = 5203;

    explicit TimeDungeons(GameServer& gameServer);

    // The free starts of a dungeon used today.
    static int StartsUsed(Character& character, int dungeon);

    void OnLoad(Player& player) override;

private:
    void Start(Player& player, PacketReader& request);
    void Enter(Player& player, PacketReader& request);
    static void SendCounter(Player& player, int dungeon);
    void SendIn(Player& player, int dungeon);
};

}  // namespace halcyra::sandbox
