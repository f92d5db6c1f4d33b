#include "sandbox/features/townsfolk.h"

#include <cmath>

#include "data/tables/game_data_table.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/teleports.h"

namespace halcyra::sandbox {
namespace {

const Registration<Townsfolk> kTownsfolk;

struct Stroller {
    const char* name;
    PC_CLASS pcClass;
    int level;
};

constexpr Stroller kStrollers[] = {
    {"바람의창", PC_LANCER, 24}, {"새벽총성", PC_GUNNER, 17}, {"달그림자", PC_SOULEATER, 42}};
constexpr Zone kTownZone{1};
const Vec3 kPlaza(48, 0, 43);
constexpr float kPlazaRadius = 5;
// One in so many ticks a stroller sets off.
constexpr int kStrollOdds = 40;
// A stroller stops this far at least from where players arrive, from the townsfolk of the table, from the players
// who stand there and from where the other strollers stand or go, so that no two bodies and plates lie on one spot.
constexpr float kRoom = 2.5f;
// So many spots are drawn before the last of them is taken as it is.
constexpr int kTries = 24;

float Apart(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

}  // namespace

void Townsfolk::MoveIn() {
    for (const Stroller& stroller : kStrollers) {
        Player& player = server.AddScriptedPlayer(stroller.name, stroller.pcClass);
        Get<Attributes>().SetLevel(player, stroller.level);
        Get<Teleports>().Send(player, kTownZone, SomewhereOnThePlaza(player.oid));
        strollers_.push_back(player.oid);
    }
}

void Townsfolk::OnTick() {
    for (const int oid : strollers_) {
        Actor* stroller = world.Find(oid);
        if (!stroller || stroller->zone != kTownZone || server.random.Int(0, kStrollOdds) != 0) continue;
        stroller->goal = SomewhereOnThePlaza(oid);
    }
}

Vec3 Townsfolk::SomewhereOnThePlaza(int oid) {
    std::vector<Vec3> taken;
    if (const auto arrival = Table<XML_GameData_Table>().FindTeleport(Teleports::kTown)) {
        taken.emplace_back(arrival->x, arrival->y, arrival->z);
    }
    for (const Npc* npc : world.Npcs()) {
        if (npc->zone == kTownZone) taken.push_back(npc->position);
    }
    for (const Player* player : world.Players()) {
        if (player->oid == oid || player->zone != kTownZone) continue;
        taken.push_back(player->position);
        if (player->goal) taken.push_back(*player->goal);
    }
    Vec3 spot = kPlaza;
    for (int tries = 0; tries < kTries; ++tries) {
        const Vec2 offset = server.random.InUnitDisc() * kPlazaRadius;
        spot = kPlaza + Vec3(offset.x, 0, offset.y);
        if (std::ranges::none_of(taken, [&](Vec3 other) { return Apart(spot, other) < kRoom; })) break;
    }
    return spot;
}

}  // namespace halcyra::sandbox
