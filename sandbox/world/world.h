// Who is where, and whose client is told about whom.
#pragma once

#include <map>
#include <memory>

#include "sandbox/world/actors.h"

namespace halcyra::TXGameTable {
struct XML_SpawnArea;
}

namespace halcyra::sandbox {

class GameServer;

// An actor that was removed stays valid until the end of the server's update. Keep object ids for longer than that.
class World {
public:
    explicit World(GameServer& server) : server_(server) {}

    // The player is not present until it has arrived.
    Player& AddPlayer(Character& character);
    // Fills the zone from the spawn table if it is the first there, and shows everyone to everyone.
    void Arrive(Player& player);
    void Depart(Player& player);
    // Fills the zone from the spawn table unless it has been filled; true when it was filled now.
    bool Prepare(Zone zone);

    // Throws for an unknown NPC index.
    Npc& Spawn(int npcIndex, Zone zone, Vec3 position, float facing = 0);
    std::vector<Npc*> Spawn(const XML_SpawnArea& area, Zone zone);
    void Remove(Actor& actor);

    // Null when there is none.
    Actor* Find(int oid) const;
    Player* FindPlayer(int pid) const;
    std::vector<Actor*> Actors() const;
    std::vector<Player*> Players() const;
    std::vector<Npc*> Npcs() const;
    // The closest living NPC of that index in the actor's zone.
    Npc* Nearest(const Actor& actor, int npcIndex) const;

    // To every client that sees the actor; the first includes the actor's own.
    void Broadcast(const Actor& actor, const Packet& packet) const;
    void TellOthers(const Actor& actor, const Packet& packet) const;

    void Move(Actor& actor, Vec3 position, int moveFlag);
    // Sends the new state word. A death that names a killer shows when that killer's hit lands.
    void SetState(Actor& actor, uint64_t state, int killer = 0);

    // Creates and removes objects on each client as they come into and go out of sight.
    void RefreshSight();
    void FreeRemoved() { removed_.clear(); }

private:
    template <class T>
    T& Add(std::unique_ptr<T> actor);
    void Populate(Zone zone);
    // Tells the observer's client of the actor, or has it forget the actor, as sight has it.
    void Look(Player& observer, Actor& actor) const;
    void Forget(Player& observer, Actor& actor) const;
    // Forgets all that the player's client was told of.
    void Unobserve(Player& player);

    GameServer& server_;
    int lastOid_ = 0;
    std::map<int, std::unique_ptr<Actor>> actors_;
    // The players among the actors, in the order of their ids.
    std::vector<Player*> players_;
    std::vector<std::unique_ptr<Actor>> removed_;
    std::set<Zone> populated_;
};

}  // namespace halcyra::sandbox
