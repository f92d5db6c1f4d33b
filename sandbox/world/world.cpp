/*
 * Owns the actors and keeps track of which client has been told of which object. A player's known
 * set and an actor's observers list are two sides of one relation: Look adds to both and sends the
 * creation packet, Forget takes from both and sends the removal. Neither Spawn nor Move updates
 * who sees whom; that waits for RefreshSight. A removed actor moves to a holding list, so pointers
 * to it last until FreeRemoved.
 */
#include "sandbox/world/world.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "data/tables/spawn_tables.h"
#include "sandbox/game_server.h"
#include "sandbox/world/creation_packets.h"

namespace halcyra::sandbox {
namespace {

// Only plain monsters go out of sight. The gap keeps one at the edge from flickering.
constexpr float kSightRange = 40;
constexpr float kLostSightRange = 50;

// Players, townsfolk and bosses are seen across the whole zone, whatever the distance.
bool GoesOutOfSight(Actor& actor) {
    const Npc* npc = actor.AsNpc();
    return npc && npc->IsMonster() && npc->row.boss == 0;
}

// At a distance of 45, a monster that is already known stays in view, while one that is not known
// stays hidden.
bool IsInSight(const Player& observer, Actor& actor, bool isKnown) {
    if (!observer.Meets(actor)) return false;
    if (!GoesOutOfSight(actor)) return true;
    return observer.DistanceTo(actor.position) < (isKnown ? kLostSightRange : kSightRange);
}

// The monsters that go out of sight, by zone and by square of the sight's width, so that each observer looks only at
// the squares around it.
class SightGrid {
public:
    void Add(Actor& actor) { cells_[Key(actor.zone, actor.position)].push_back(&actor); }

    // Each monster whose square lies within sight of the point.
    template <class Visit>
    void ForEachNear(Zone zone, Vec3 point, Visit visit) const {
        const auto [column, row] = Cell(point);
        // A square is as wide as the longer sight range, so nothing within range lies more than
        // one square away. From x = 120 (column 2), a monster at x = 169 is in column 3. The
        // corners reach further than sight does, so the visitor must still check the distance.
        for (int x = column - 1; x <= column + 1; ++x) {
            for (int z = row - 1; z <= row + 1; ++z) {
                const auto found = cells_.find({zone, x, z});
                if (found == cells_.end()) continue;
                for (Actor* actor : found->second) visit(*actor);
            }
        }
    }

private:
    using CellKey = std::tuple<Zone, int, int>;

    static std::pair<int, int> Cell(Vec3 point) {
        // Rounding down keeps squares equally wide across zero: x = -10 falls in column -1, where
        // a plain cast would put it in column 0 together with x = 10.
        return {static_cast<int>(std::floor(point.x / kLostSightRange)),
                static_cast<int>(std::floor(point.z / kLostSightRange))};
    }
    static CellKey Key(Zone zone, Vec3 point) {
        const auto [column, row] = Cell(point);
        return {zone, column, row};
    }

    std::map<CellKey, std::vector<Actor*>> cells_;
};

// A spawn that is not an area uses the circle's centre or the left bottom corner as it stands. In
// a rectangle from 100 to 300, a draw of 0.25 gives 150. The table's y becomes the world's z, and
// the scale is applied last, to table units.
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

// Ids only grow and are not reused, so appending keeps players_ in id order, and an old id held
// elsewhere cannot come to mean another actor.
template <class T>
T& World::Add(std::unique_ptr<T> actor) {
    T& added = *actor;
    added.oid = ++lastOid_;
    if (Player* player = added.AsPlayer()) players_.push_back(player);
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
    // Emptying the known set first makes an arrival start afresh: Look sends a creation packet
    // only for what is not in the set, and the client may have just reloaded its map.
    Depart(player);
    player.isPresent = true;
    // A zone filled just now holds NPCs that nobody has looked at yet, so every observer is
    // refreshed.
    if (Prepare(player.zone)) {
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
    Unobserve(player);
    // Forget erases from player.observers, so the loop runs over a copy.
    for (Player* observer : std::vector(player.observers)) Forget(*observer, player);
}

// Sends no packets. The set is cleared after the loop because the loop walks its ids.
void World::Unobserve(Player& player) {
    for (const int oid : player.known.Ids()) {
        if (Actor* actor = Find(oid)) std::erase(actor->observers, &player);
    }
    player.known.Clear();
}

bool World::Prepare(Zone zone) {
    // The zone is marked even when Populate finds nothing to put there, so it is tried only once.
    if (!populated_.insert(zone).second) return false;
    Populate(zone);
    return true;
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

// Clients are not told here. The stats must be set before hp, which starts at the maximum they
// give.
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
    // Removing an actor twice does nothing the second time, as long as FreeRemoved has not run in
    // between.
    if (!actors_.contains(actor.oid)) return;
    actor.isPresent = false;
    for (Player* observer : std::vector(actor.observers)) Forget(*observer, actor);
    if (Player* player = actor.AsPlayer()) {
        // Without this, the actors that the player knew would keep a pointer to it in their
        // observers after it is freed.
        Unobserve(*player);
        std::erase(players_, player);
    }
    removed_.push_back(std::move(actors_.extract(actor.oid).mapped()));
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
    return players_;
}

std::vector<Npc*> World::Npcs() const {
    return AllOf<Npc>(actors_);
}

Npc* World::Nearest(const Actor& actor, int npcIndex) const {
    std::vector<Npc*> npcs = Npcs();
    std::erase_if(npcs,
                  [&](Npc* npc) { return npc->row.index != npcIndex || npc->zone != actor.zone || npc->IsDead(); });
    if (npcs.empty()) return nullptr;
    // At equal distances the lowest id wins, since Npcs lists them in id order and min keeps the
    // first.
    return std::ranges::min(npcs, {}, [&](Npc* npc) { return actor.DistanceTo(npc->position); });
}

void World::Broadcast(const Actor& actor, const Packet& packet) const {
    // A player is never among its own observers, as Arrive and RefreshSight both skip that pair,
    // so its client gets the packet once.
    if (Player* self = const_cast<Actor&>(actor).AsPlayer()) self->Send(packet);
    TellOthers(actor, packet);
}

void World::TellOthers(const Actor& actor, const Packet& packet) const {
    for (Player* observer : actor.observers) observer->Send(packet);
}

// The mover's own client is not told. The packet carries the facing as it stands, so turn the
// actor before moving it.
void World::Move(Actor& actor, Vec3 position, int moveFlag) {
    actor.position = position;
    Packet move(actor.AsPlayer() ? G2C_PCMOVE : G2C_NPCMOVE);
    TellOthers(actor, move.Int32(actor.oid).Short(moveFlag).Position(position).Facing(actor.facing));
}

// The word is replaced as a whole, so the caller must pass along the flags that are to stay.
void World::SetState(Actor& actor, uint64_t state, int killer) {
    actor.state = state;
    Broadcast(actor, Packet(G2C_GSTATE_OPTION).Int32(actor.oid).Byte(0).Byte(0).Long(state).Int32(killer));
}

// Each observer looks at the actors of its zone that stay in sight there, and at the monsters in the squares around
// it; what it knew of beyond those is looked at again only when there is such a thing. What comes into sight is shown
// in the order of the ids.
void World::RefreshSight() {
    std::map<Zone, std::vector<Actor*>> alwaysSeen;
    SightGrid monsters;
    for (const auto& [oid, actor] : actors_) {
        if (!actor->isPresent) continue;
        if (GoesOutOfSight(*actor)) {
            monsters.Add(*actor);
        } else {
            alwaysSeen[actor->zone].push_back(actor.get());
        }
    }
    std::vector<Actor*> arrivals;
    for (Player* observer : players_) {
        size_t stillKnown = 0;
        arrivals.clear();
        const auto look = [&](Actor& actor) {
            if (&actor == observer) return;
            const bool isKnown = observer->known.Contains(actor.oid);
            if (!IsInSight(*observer, actor, isKnown)) {
                Forget(*observer, actor);
            } else if (isKnown) {
                ++stillKnown;
            } else {
                // Held back rather than shown at once, because the squares are not visited in id
                // order.
                arrivals.push_back(&actor);
            }
        };
        if (observer->isPresent) {
            if (const auto found = alwaysSeen.find(observer->zone); found != alwaysSeen.end()) {
                for (Actor* actor : found->second) look(*actor);
            }
            monsters.ForEachNear(observer->zone, observer->position, look);
        }
        // Each actor is looked at once, so a count equal to the set's size means that nothing
        // known lies elsewhere. With 10 known and 9 met again, one is in a far square or another
        // zone, and the whole set is checked. An absent observer has met none and forgets
        // everything.
        if (stillKnown < observer->known.Size()) {
            for (const int oid : std::vector(observer->known.Ids())) {
                if (Actor* actor = Find(oid); actor && !IsInSight(*observer, *actor, true)) Forget(*observer, *actor);
            }
        }
        std::ranges::sort(arrivals, {}, &Actor::oid);
        for (Actor* actor : arrivals) Look(*observer, *actor);
    }
}

void World::Look(Player& observer, Actor& actor) const {
    if (!IsInSight(observer, actor, observer.known.Contains(actor.oid))) {
        // Harmless for an actor that was never known: Forget returns before it sends anything.
        Forget(observer, actor);
    } else if (observer.known.Insert(actor.oid)) {
        actor.observers.push_back(&observer);
        observer.Send(CreationPacket(actor, server_.Seconds()));
    }
}

void World::Forget(Player& observer, Actor& actor) const {
    if (!observer.known.Erase(actor.oid)) return;
    std::erase(actor.observers, &observer);
    observer.Send(Packet(actor.AsPlayer() ? G2C_REMOVEPC : G2C_REMOVENPC).Int32(actor.oid));
}

}  // namespace halcyra::sandbox
