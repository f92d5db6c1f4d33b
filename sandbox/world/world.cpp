#include "sandbox/world/world.h"

#include <algorithm>

#include "data/tables/spawn_tables.h"
#include "sandbox/game_server.h"
#include "sandbox/world/creation_packets.h"

namespace halcyra::sandbox {
namespace {

// Only plain monsters go out of sight. The gap keeps one at the edge from flickering.
constexpr float kSightRange = 40;
constexpr float kLostSightRange = 50;

bool IsInSight(const Player& observer, Actor& actor, bool isKnown) {
    if (!observer.Meets(actor)) return false;
    const Npc* npc = actor.AsNpc();
    if (!npc || !npc->IsMonster() || npc->row.boss != 0) return true;
    return observer.DistanceTo(actor.position) < (isKnown ? kLostSightRange : kSightRange);
}

Vec3 PointIn(const XML_SpawnArea& area, RandomSource& random) {
    Vec2 point = area.IsCircle() ? Vec2(area.circle_pos_x, area.circle_pos_y) : Vec2(area.left, area.bottom);
    if (area.isarea && area.IsCircle()) {
        point += random.InUnitDisc() * static_cast<float>(area.circle_radius);
    } else if (area.isarea) {
        point.x += random.Float() * static_cast<float>(area.right - area.left);
        point.y += random.Float() * static_cast<float>(area.top - area.bottom);
    }
    return Vec3(point.x, 0, point.y) / kWireGroundScale;
}

template <class T>
std::vector<T*> AllOf(const std::map<int, std::unique_ptr<Actor>>& actors) {
    std::vector<T*> found;
    for (const auto& [oid, actor] : actors) {
        if (T* match = dynamic_cast<T*>(actor.get())) found.push_back(match);
    }
    return found;
}

}  // namespace

template <class T>
T& World::Add(std::unique_ptr<T> actor) {
    T& added = *actor;
    added.oid = ++lastOid_;
    actors_[added.oid] = std::move(actor);
    return added;
}

Player& World::AddPlayer(Character& character) {
    Player& player = Add(std::make_unique<Player>(character));
    player.zone = {character.map};
    player.position = character.position;
    player.facing = character.facing;
    return player;
}

void World::Arrive(Player& player) {
    Depart(player);
    player.isPresent = true;
    if (populated_.insert(player.zone).second) {
        Populate(player.zone);
        RefreshSight();
    } else {
        // Only what the newcomer sees and who sees the newcomer can have changed.
        for (const auto& [oid, actor] : actors_) {
            if (oid == player.oid) continue;
            Look(player, *actor);
            if (Player* observer = actor->AsPlayer()) Look(*observer, player);
        }
    }
}

void World::Depart(Player& player) {
    player.isPresent = false;
    player.target = 0;
    player.goal.reset();
    // Its client clears its own view.
    player.known.clear();
    for (Player* observer : Players()) Forget(*observer, player);
}

void World::Populate(Zone zone) {
    const auto spawns = server_.Table<XML_Respawn_Table>().FindByMap(zone.map);
    if (!spawns || server_.IsSinglePlay(zone)) return;
    for (const XML_Respawn_Npc& area : spawns->resp) {
        for (Npc* npc : Spawn(area, zone)) {
            npc->respawnSeconds = area.cycle;
            // It has been there all along, so it does not play its entrance.
            npc->bornAt = -1;
        }
    }
}

Npc& World::Spawn(int npcIndex, Zone zone, Vec3 position, float facing) {
    Npc& npc = Add(std::make_unique<Npc>(*server_.Table<XML_Npc_Table>().Find(npcIndex)));
    npc.zone = zone;
    npc.isPresent = true;
    npc.position = npc.home = position;
    npc.facing = facing;
    npc.stats = Stats::Of(npc.row);
    npc.hp = npc.stats[A_MAX_HP];
    npc.bornAt = server_.Seconds();
    npc.skillReadyAt.resize(npc.row.Skills().size());
    return npc;
}

std::vector<Npc*> World::Spawn(const XML_SpawnArea& area, Zone zone) {
    constexpr float kRoamRadius = 4;
    std::vector<Npc*> spawned;
    for (int i = 0; i < area.max; ++i) {
        Npc& npc = Spawn(area.npc, zone, PointIn(area, server_.random), static_cast<float>(area.dir));
        if (area.isarea) npc.roamRadius = kRoamRadius;
        spawned.push_back(&npc);
    }
    return spawned;
}

void World::Remove(Actor& actor) {
    auto entry = actors_.extract(actor.oid);
    if (!entry) return;
    actor.isPresent = false;
    for (Player* observer : Players()) Forget(*observer, actor);
    removed_.push_back(std::move(entry.mapped()));
}

Actor* World::Find(int oid) const {
    const auto found = actors_.find(oid);
    return found == actors_.end() ? nullptr : found->second.get();
}

Player* World::FindPlayer(int pid) const {
    for (Player* player : Players()) {
        if (player->character.pid == pid) return player;
    }
    return nullptr;
}

std::vector<Actor*> World::Actors() const {
    return AllOf<Actor>(actors_);
}

std::vector<Player*> World::Players() const {
    return AllOf<Player>(actors_);
}

std::vector<Npc*> World::Npcs() const {
    return AllOf<Npc>(actors_);
}

Npc* World::Nearest(const Actor& actor, int npcIndex) const {
    std::vector<Npc*> npcs = Npcs();
    std::erase_if(npcs,
                  [&](Npc* npc) { return npc->row.index != npcIndex || npc->zone != actor.zone || npc->IsDead(); });
    if (npcs.empty()) return nullptr;
    return std::ranges::min(npcs, {}, [&](Npc* npc) { return actor.DistanceTo(npc->position); });
}

void World::Broadcast(const Actor& actor, const Packet& packet) const {
    for (Player* observer : Players()) {
        if (observer == &actor || observer->known.contains(actor.oid)) observer->Send(packet);
    }
}

void World::TellOthers(const Actor& actor, const Packet& packet) const {
    for (Player* observer : Players()) {
        if (observer->known.contains(actor.oid)) observer->Send(packet);
    }
}

void World::Move(Actor& actor, Vec3 position, int moveFlag) {
    actor.position = position;
    Packet move(actor.AsPlayer() ? G2C_PCMOVE : G2C_NPCMOVE);
    TellOthers(actor, move.Int32(actor.oid).Short(moveFlag).Position(position).Facing(actor.facing));
}

void World::SetState(Actor& actor, uint64_t state, int killer) {
    actor.state = state;
    Broadcast(actor, Packet(G2C_GSTATE_OPTION).Int32(actor.oid).Byte(0).Byte(0).Long(state).Int32(killer));
}

void World::RefreshSight() {
    for (Player* observer : Players()) {
        for (const auto& [oid, actor] : actors_) {
            if (oid != observer->oid) Look(*observer, *actor);
        }
    }
}

void World::Look(Player& observer, Actor& actor) const {
    if (!IsInSight(observer, actor, observer.known.contains(actor.oid))) {
        Forget(observer, actor);
    } else if (observer.known.insert(actor.oid).second) {
        observer.Send(CreationPacket(actor, server_.Seconds()));
    }
}

void World::Forget(Player& observer, Actor& actor) const {
    if (observer.known.erase(actor.oid) == 0) return;
    observer.Send(Packet(actor.AsPlayer() ? G2C_REMOVEPC : G2C_REMOVENPC).Int32(actor.oid));
}

}  // namespace halcyra::sandbox
