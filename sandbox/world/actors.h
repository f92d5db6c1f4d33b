// Whoever stands in the sandbox's world: players, monsters and townsfolk.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/tables/npc_table.h"
#include "net/protocol/object_codes.h"
#include "sandbox/net/packet.h"
#include "sandbox/store/character.h"
#include "sandbox/world/id_set.h"
#include "sandbox/world/stats.h"

namespace halcyra::sandbox {

// One copy of a map. Those in different copies do not meet.
struct Zone {
    int map = 0;
    int copy = 0;

    auto operator<=>(const Zone&) const = default;
};

struct Buff {
    int index = 0;
    int level = 1;
    double endsAt = 0;
    Stats bonus;
    int damagePerSecond = 0;
    int giver = 0;
};

struct Player;
struct Npc;

struct Actor {
    virtual ~Actor() = default;

    int oid = 0;
    Zone zone;
    // False for a player whose client is loading the map.
    bool isPresent = false;
    Vec3 position{0};
    float facing = 0;
    // Where it is walking by itself, and at which gait.
    std::optional<Vec3> goal;
    MOVE_FLAG gait = MF_RUN;

    Stats stats;
    int hp = 0;
    int mp = 0;
    // CGS flags.
    uint64_t state = 0;
    std::vector<Buff> buffs;
    double stunnedUntil = 0;
    int target = 0;

    // The players whose clients have been told of it: the other side of `Player::known`, which the world keeps.
    std::vector<Player*> observers;

    bool IsDead() const { return (state & CGSF_DEAD) != 0; }
    bool Meets(const Actor& other) const { return isPresent && other.isPresent && zone == other.zone; }
    float DistanceTo(Vec3 point) const;
    void TurnTo(Vec3 point);

    // Null for the other kind.
    virtual Player* AsPlayer() { return nullptr; }
    virtual Npc* AsNpc() { return nullptr; }
};

struct Player : Actor {
    explicit Player(Character& played) : character(played) {}

    Character& character;
    // The objects that its client has been told of.
    IdSet known;
    // Hands a packet to its client. A scripted player has none, and collects its packets in `received`.
    std::function<void(const Packet&)> deliver;
    std::vector<NetMessage> received;
    // False for a scripted player whose packets nothing looks back on.
    bool keepsReceived = true;

    bool IsScripted() const { return !deliver; }
    void Send(const Packet& packet);
    Player* AsPlayer() override { return this; }
};

struct Npc : Actor {
    explicit Npc(const XML_Npc& npcRow) : row(npcRow) {}

    const XML_Npc& row;
    Vec3 home{0};
    float roamRadius = 0;
    // 0 for one that stays dead.
    int respawnSeconds = 0;
    int owner = 0;
    double bornAt = 0;

    // What its brain remembers.
    double busyUntil = 0;
    bool isReturning = false;
    std::vector<double> skillReadyAt;

    bool IsMonster() const { return row.hclass == "monster"; }
    Npc* AsNpc() override { return this; }
};

}  // namespace halcyra::sandbox
