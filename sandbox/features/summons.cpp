/*
 * Spawns creatures that fight for a caster, and makes them act on each tick. The owner's oid,
 * written on the creature in Summon, is the only link between the two: StrikerOf follows it to the
 * owner, and OnTick takes the owner's current target from there. A timer removes the creature when
 * its lifetime ends.
 */
#include "sandbox/features/summons.h"

#include "sandbox/features/combat.h"
#include "sandbox/features/skill_areas.h"

namespace halcyra::sandbox {
namespace {

const Registration<Summons> kSummons;

float Units(int tenths) {
    return static_cast<float>(tenths) / kWireGroundScale;
}

}  // namespace

Actor& StrikerOf(const World& world, Actor& caster) {
    const Npc* npc = caster.AsNpc();
    Actor* owner = npc && npc->owner != 0 ? world.Find(npc->owner) : nullptr;
    return owner ? *owner : caster;
}

void Summons::Summon(Actor& caster, const XML_Skill_Effect& effect) {
    const auto row = Table<XML_Npc_Table>().Find(effect.summon_npc_index);
    const auto area = FirstRow(effect.skill_target_info);
    if (!row || !area) return;
    const Vec2 offset = server.random.InUnitDisc() * Units(area->radius);
    Npc& summon = world.Spawn(row->index, caster.zone, caster.position + Vec3(offset.x, 0, offset.y), caster.facing);
    summon.owner = caster.oid;
    // Keeps the oid and not the reference, since the summon may be gone before the timer fires;
    // Find then returns null.
    server.After(effect.summon_npc_lifetime, [this, oid = summon.oid] {
        if (Actor* gone = world.Find(oid)) world.Remove(*gone);
    });
}

// A summon stands where it was called up and uses its first skill on its owner's target, while that is in reach.
void Summons::OnTick() {
    for (Npc* summon : world.Npcs()) {
        if (summon->owner == 0 || summon->IsDead() || server.Seconds() < summon->busyUntil) continue;
        Actor& owner = StrikerOf(world, *summon);
        Actor* target = world.Find(owner.target);
        // StrikerOf returns the summon itself once its owner has left the world, and it then
        // stands idle.
        if (&owner == summon || !target || !IsEnemy(*summon, *target)) continue;
        const auto& skills = summon->row.Skills();
        if (skills.empty()) continue;
        const auto skill = Table<XML_Skill_Table>().Find(skills.front().index);
        if (!skill || summon->DistanceTo(target->position) > skill->attack_distance / kWireGroundScale) continue;
        // A step_time of 2000 holds the next cast back for 2 seconds.
        summon->busyUntil = server.Seconds() + skill->step_time / 1000;
        Get<Combat>().Cast(*summon, skill->index, target->oid);
    }
}

}  // namespace halcyra::sandbox
