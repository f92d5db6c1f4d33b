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
constexpr float kPlazaRadius = 6;
// One in so many ticks a stroller sets off.
constexpr int kStrollOdds = 40;
// A stroller stops this far at least from where players arrive, from the townsfolk of the table, from the players
// who stand there and from where the other strollers stand or go, so that no two bodies and plates lie on one spot.
constexpr float kRoom = 2.5f;
// Seen from behind a player who has just arrived, two bodies less than this far apart across the view stand one
// behind the other, unless they are at least kInDepth apart along it.
constexpr float kAcross = 2;
constexpr float kInDepth = 5;
// So many spots are drawn before the last of them is taken as it is.
constexpr int kTries = 64;

float Apart(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Whether a body at `spot` stands clear of one at `other`, both on the ground and on the screen of a player who
// arrived looking along `view`.
bool IsClear(Vec3 spot, Vec3 other, Vec2 view) {
    const Vec2 apart(spot.x - other.x, spot.z - other.z);
    const float across = std::abs(apart.x * view.y - apart.y * view.x);
    const float inDepth = std::abs(apart.x * view.x + apart.y * view.y);
    return Apart(spot, other) >= kRoom && (across >= kAcross || inDepth >= kInDepth);
}

}  // namespace

void Townsfolk::MoveIn() {
    // The townsfolk of the table stand there before the first stroller looks for a spot clear of them.
    world.Prepare(kTownZone);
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
    Vec2 view(0, 1);
    if (const auto arrival = Table<XML_GameData_Table>().FindTeleport(Teleports::kTown)) {
        taken.emplace_back(arrival->x, arrival->y, arrival->z);
        const float facing = glm::radians(static_cast<float>(arrival->dir));
        view = Vec2(std::sin(facing), std::cos(facing));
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
        if (std::ranges::all_of(taken, [&](Vec3 other) { return IsClear(spot, other, view); })) break;
    }
    return spot;
}

}  // namespace halcyra::sandbox
