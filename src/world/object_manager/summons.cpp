/*
 * Brings helpers and practice monsters into the world and gives each an id, a record and, where
 * the table has one, a body. A summon lives inside a routine that waits for its body, gives it its
 * AI, lets its lifetime pass and removes it. Others may remove it during any of these waits, so
 * the routine asks before every further step whether its record is still the registered one. A
 * dummy monster is created in one go and stays until something else removes it.
 */
#include "base/log.h"
#include "characters/ai/summon_ai.h"
#include "characters/char_animator.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/skill_table.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/game_time.h"
#include "engine/scene/node.h"
#include "presentation/effects/char_events.h"
#include "world/object_manager.h"
#include "world/terrain.h"

namespace halcyra {
namespace {

constexpr float kSummonDelaySeconds = 0.2f;
// A body that has not come by then is not going to.
constexpr float kBodyPatienceSeconds = 10;
constexpr float kDummyRadius = 5;
constexpr float kSnapDistance = 2;
constexpr int kDummyHp = 1000;
constexpr int kDummyDamage = 1000;

// Spreads over the ground plane; the height is left at 0, so the offset does not lift the
// position.
Vec3 RandomOffset(float radius) {
    const Vec2 point = Random().InUnitDisc() * radius;
    return {point.x, 0, point.y};
}

Vec3 SummonPosition(const XML_Skill_Effect& effect, const ObjectData& attacker) {
    const auto area = FirstRow(effect.skill_target_info);
    // An effect without target info is placed like one aimed at the attacker itself.
    const auto placing = area ? area->skill_effect_target_type : E_SKILL_EFFECT_TARGET_TYPE::sett_self;
    if (placing == E_SKILL_EFFECT_TARGET_TYPE::sett_target && attacker.animator) {
        // With no target chosen, control falls through to the attacker's own position.
        if (const Shared<ObjectData> target = attacker.animator->targetData()) return target->Position();
    }
    if (placing == E_SKILL_EFFECT_TARGET_TYPE::sett_self_circle_random_pos) {
        // The area is certain to exist here, since a missing one counts as sett_self. Its radius
        // is in tenths: 30 spreads the summon over 3 units.
        return attacker.Position() + RandomOffset(static_cast<float>(area->radius) * 0.1f);
    }
    return attacker.Position();
}

Shared<ObjectData> MakeSummon(int oid, const XML_Skill_Effect& effect, const ObjectData& attacker) {
    auto summon = MakeShared<ObjectData>();
    summon->nOID = oid;
    summon->charID = effect.summon_npc_index;
    summon->szName = "Summon";
    summon->isObject = true;
    summon->SetOwnerID(attacker.nOID);
    summon->orgPos.setPos(SummonPosition(effect, attacker));
    summon->orgPos.scale = kOne;
    summon->status.level = 1;
    summon->status.base.attack_speed = kFullRate;
    return summon;
}

// Needs the animator and the node, so it may run only once the body has finished loading.
void GiveSummonItsMind(const Shared<ObjectData>& summon) {
    if (const Ref<Node> model = summon->animator->Model()) model->GetOrAdd<CharEvents>()->nOID = summon->nOID;
    summon->gameObject->Add<SummonAI>()->obj = summon;
}

Vec3 OnWalkableGround(Vec3 position) {
    // Falls back step by step: without ground the given position is used, and without walkable
    // mesh within kSnapDistance the grounded one, so there is always a result.
    const Vec3 grounded = GroundAt(position).value_or(position);
    const auto snapped = Navigation::Mesh().Sample(grounded, kSnapDistance, kWalkableArea);
    if (!snapped) LogDebug("No walkable ground near ({}, {})", position.x, position.z);
    return snapped.value_or(grounded);
}

// Table numbers are scaled down: a speed of 35 becomes 3.5 and a scale of 120 becomes 1.2. HP is
// not touched, so the dummy keeps the amount it was created with.
void ApplyDummyRow(const XML_Npc& row, ObjectData& monster) {
    monster.szName = row.name_index;
    monster.walkSpeed = static_cast<float>(row.move_speed_base_walk) * 0.1f;
    monster.runSpeed = static_cast<float>(row.move_speed_base_run) * 0.1f;
    monster.objHeight = row.dmguiheight;
    monster.orgPos.scale = Vec3(static_cast<float>(row.scale) * 0.01f);
    monster.status.level = row.level;
    monster.status.base.dmg_all_reduced_per = row.dmg_all_reduced_per;
    monster.status.base.physical_dmg = kDummyDamage;
    monster.status.base.attack_speed = kFullRate;
}

}  // namespace

void ObjectManager::CreateSummonNPC(const XML_Skill_Effect& effect, const Shared<ObjectData>& attacker) {
    // The routine gets the address of the effect and reads it after its first wait, so the effect
    // must be a row that stays in place and not a temporary.
    StartRoutine(RunSummonNPC(&effect, attacker));
}

Routine ObjectManager::RunSummonNPC(Row<XML_Skill_Effect> effect, Shared<ObjectData> attacker) {
    co_await Seconds(kSummonDelaySeconds);
    const auto row = GetTable<XML_Npc_Table>()->Find(effect->summon_npc_index);
    // The attacker may have lost its body during the delay.
    if (!row || !attacker->gameObject) co_return;

    // Picked after the delay and registered without another wait in between, so nothing else can
    // take the id first.
    const int oid = NextFreeId(summonCount_);
    const Shared<ObjectData> summon = MakeSummon(oid, *effect, *attacker);
    AddObject(oid, summon);
    summon->MakeGameObject(row->path);

    // Compares the record and not just the id, because the id can pass to another object while the
    // routine waits.
    const auto isRegistered = [&] { return GetObject(oid) == summon; };
    const double deadline = Time::Now() + kBodyPatienceSeconds;
    while (isRegistered() && !summon->isLoadingComplete && Time::Now() < deadline) co_await NextFrame();

    // A body that missed the deadline gets no AI and no lifetime; its record is removed right
    // below.
    if (isRegistered() && summon->isLoadingComplete && summon->gameObject) {
        GiveSummonItsMind(summon);
        co_await Seconds(static_cast<float>(effect->summon_npc_lifetime));
    }
    if (isRegistered()) RemoveObject(oid);
}

Shared<ObjectData> ObjectManager::CreateDummyMonster(int oid, int charID, Vec3 position) {
    auto monster = MakeShared<ObjectData>();
    monster->orgPos.setPos(OnWalkableGround(position + RandomOffset(kDummyRadius)));
    // The random place may lie behind a wall or on an island of the mesh. Unless a complete path
    // leads there, nothing is registered and the caller gets an empty result.
    const NavPath way = Navigation::Mesh().FindPath(OnWalkableGround(position), monster->orgPos.pos, kWalkableArea);
    if (way.status != NavPath::Status::Complete) {
        LogDebug("No way to the place of dummy monster {}", oid);
        return {};
    }

    monster->nOID = oid;
    monster->charID = charID;
    monster->szName = "던전몬스터";
    monster->isMonster = true;
    monster->status.base.max_hp = monster->status.cur_hp = kDummyHp;
    AddObject(oid, monster);

    // Without a table row the monster is still registered and returned, but has no body and keeps
    // the defaults set above.
    if (const auto row = GetTable<XML_Npc_Table>()->Find(charID)) {
        ApplyDummyRow(*row, *monster);
        if (!row->path.empty()) monster->MakeGameObject(row->path);
    }
    return monster;
}

void ObjectManager::CreateBuff(const XML_Skill_Effect& effect, ObjectData& attacker) {
    attacker.AddBuff(effect.buff_index, static_cast<float>(effect.buff_time), 1);
}

}  // namespace halcyra
