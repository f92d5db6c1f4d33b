#include "sandbox/features/monsters.h"

#include <algorithm>
#include <cmath>

#include "data/tables/map_tables.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/combat.h"
#include "sandbox/features/skill_areas.h"

namespace halcyra::sandbox {
namespace {

const Registration<Monsters> kMonsters;

constexpr double kCorpseSeconds = 3;
constexpr double kAttackSeconds = 1.5;
// One in so many ticks an idle monster sets off.
constexpr int kRoamOdds = 30;
constexpr int kHourSeconds = 3600;
// A monster strikes from a little inside its reach, and steps back there when its victim comes much nearer.
constexpr float kStrikingShare = 0.9f;
constexpr float kCrowdedShare = 0.7f;

float Units(int tenths) {
    return static_cast<float>(tenths) / kWireGroundScale;
}

// A world boss comes once an hour: once killed, it returns at the next full hour of the server's clock, which its
// map's plate counts down to, rather than after its spawn row's cycle.
double ReturnSeconds(const GameServer& server, const Npc& fallen) {
    if (!IsWorldBoss(server, fallen)) return fallen.respawnSeconds;
    const DateTime now = server.Now();
    return kHourSeconds - (now.Minute() * 60 + now.Second());
}

// Where the monster stands to strike: that far from the victim on its own side, or on the side of its home when it
// stands right on the victim.
Vec3 StrikingPlace(const Npc& monster, Vec3 victim, float distance) {
    if (const float apart = monster.DistanceTo(victim); apart > 0) {
        return glm::mix(victim, monster.position, distance / apart);
    }
    Vec3 away = Flat(monster.home - victim);
    if (Length(away) <= 0) {
        const float facing = glm::radians(monster.facing);
        away = -Vec3(std::sin(facing), 0, std::cos(facing));
    }
    return victim + Normalized(away) * distance;
}

}  // namespace

bool IsWorldBoss(const GameServer& server, const Npc& npc) {
    const auto map = server.Table<TXGameTable::XML_Map_Table>().Find(npc.zone.map);
    return map && map->world_boss != 0 && map->world_boss_monster == npc.row.index;
}

void Monsters::OnTick() {
    if (areFrozen) return;
    std::set<Zone> watched;
    for (const Player* player : world.Players()) watched.insert(player->zone);
    for (Npc* npc : world.Npcs()) {
        const bool canAct = !npc->IsDead() && server.Seconds() >= std::max(npc->busyUntil, npc->stunnedUntil);
        if (npc->IsMonster() && canAct && watched.contains(npc->zone)) Think(*npc);
    }
}

void Monsters::Think(Npc& monster) {
    if (monster.isReturning) {
        if (monster.goal) return;
        monster.isReturning = false;
        monster.target = 0;
        Get<Attributes>().SetHp(monster, monster.stats[A_MAX_HP]);
    }

    Actor* victim = ChooseVictim(monster);
    if (victim && monster.DistanceTo(monster.home) <= Units(monster.row.chase_range)) {
        Fight(monster, *victim);
    } else if (monster.target != 0) {
        GoHome(monster);
    } else {
        Roam(monster);
    }
}

Actor* Monsters::ChooseVictim(Npc& monster) const {
    if (Actor* current = world.Find(monster.target); current && IsEnemy(monster, *current)) return current;
    if (monster.row.aggression == 0) return nullptr;
    for (Player* player : world.Players()) {
        const bool isNear = monster.DistanceTo(player->position) <= Units(monster.row.aggro_radius);
        if (isNear && IsEnemy(monster, *player)) return player;
    }
    return nullptr;
}

void Monsters::Fight(Npc& monster, Actor& victim) {
    monster.target = victim.oid;
    const float reach = Units(monster.row.attack_range);
    const float distance = monster.DistanceTo(victim.position);
    // A victim that walked into the monster, or came on as it ran up, has it step back all the way before it strikes
    // again, so that the two bodies do not stand inside each other.
    const float striking = kStrikingShare * reach;
    const bool isCrowded = distance < kCrowdedShare * reach || (monster.goal && distance < striking);
    if (distance > reach || isCrowded) {
        monster.goal = StrikingPlace(monster, victim.position, striking);
        monster.gait = MF_RUN;
        return;
    }

    monster.goal.reset();
    const auto& skills = monster.row.Skills();
    const int hpPercent = static_cast<int>(int64_t{100} * monster.hp / monster.stats[A_MAX_HP]);
    std::optional<size_t> best;
    for (size_t i = 0; i < skills.size(); ++i) {
        const bool isReady = server.Seconds() >= monster.skillReadyAt[i] && hpPercent <= skills[i].perhp;
        if (!isReady || server.random.Int(0, 100) >= skills[i].prob) continue;
        if (!best || skills[i].weight > skills[*best].weight) best = i;
    }
    if (!best) return;
    monster.skillReadyAt[*best] = server.Seconds() + skills[*best].cycle;
    monster.busyUntil = server.Seconds() + kAttackSeconds;
    Get<Combat>().Cast(monster, skills[*best].index, victim.oid);
}

void Monsters::GoHome(Npc& monster) {
    monster.isReturning = true;
    monster.goal = monster.home;
    monster.gait = MF_RUN;
}

void Monsters::Roam(Npc& monster) {
    if (monster.goal || monster.roamRadius == 0 || server.random.Int(0, kRoamOdds) != 0) return;
    const Vec2 offset = server.random.InUnitDisc() * monster.roamRadius;
    monster.goal = monster.home + Vec3(offset.x, 0, offset.y);
    monster.gait = MF_WALK;
}

void Monsters::OnDeath(Actor& victim, Actor*) {
    if (victim.AsNpc()) server.After(kCorpseSeconds, [this, oid = victim.oid] { Bury(oid); });
}

void Monsters::Bury(int oid) {
    Actor* corpse = world.Find(oid);
    if (!corpse || !corpse->IsDead()) return;
    const Npc fallen = *corpse->AsNpc();
    world.Remove(*corpse);
    if (fallen.respawnSeconds == 0) return;
    server.After(ReturnSeconds(server, fallen), [this, fallen] {
        Npc& successor = world.Spawn(fallen.row.index, fallen.zone, fallen.home, fallen.facing);
        successor.roamRadius = fallen.roamRadius;
        successor.respawnSeconds = fallen.respawnSeconds;
    });
}

}  // namespace halcyra::sandbox
