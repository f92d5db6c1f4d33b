#include "sandbox/features/townsfolk.h"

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

}  // namespace

void Townsfolk::MoveIn() {
    for (const Stroller& stroller : kStrollers) {
        Player& player = server.AddScriptedPlayer(stroller.name, stroller.pcClass);
        Get<Attributes>().SetLevel(player, stroller.level);
        Get<Teleports>().Send(player, kTownZone, SomewhereOnThePlaza());
        strollers_.push_back(player.oid);
    }
}

void Townsfolk::OnTick() {
    for (const int oid : strollers_) {
        Actor* stroller = world.Find(oid);
        if (!stroller || stroller->zone != kTownZone || server.random.Int(0, kStrollOdds) != 0) continue;
        stroller->goal = SomewhereOnThePlaza();
    }
}

Vec3 Townsfolk::SomewhereOnThePlaza() {
    const Vec2 offset = server.random.InUnitDisc() * kPlazaRadius;
    return kPlaza + Vec3(offset.x, 0, offset.y);
}

}  // namespace halcyra::sandbox
