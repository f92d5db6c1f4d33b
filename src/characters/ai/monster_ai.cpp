/*
 * One long routine, Running, carries a monster through its life: it appears, then each frame goes
 * home, looks for a target, closes in or attacks, and after death clears its body away. OnStart
 * prepares this by adopting or making the record and filling stats and skills from the monster's
 * row or the player's class. Hiding stops the routine and showing starts it afresh. On the ground
 * either the agent walks or the obstacle blocks, and Move and Stop switch between them. The
 * volunteer replaces Running and Stop but shares the targeting, the approach and the attack.
 */
#include "characters/ai/monster_ai.h"

#include "characters/ai/support_group.h"
#include "characters/char_animator.h"
#include "characters/skills/skill_rows.h"
#include "characters/walking.h"
#include "data/tables/class_table.h"
#include "data/util/message_names.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_time.h"
#include "engine/scene/global.h"
#include "presentation/effects/char_events.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kAppearSeconds = 3.6f;
constexpr float kCorpseSeconds = 3;
constexpr float kHomeDistance = 1;
constexpr int kBoss = 2;

struct PlacedMonsters {
    static constexpr Global<PlacedMonsters> instance{};
    int count = 0;
};

float Units(int tenths) {
    return FromTenths(static_cast<float>(tenths));
}

void TakeStats(CharacterStatus& status, const XML_Npc& row) {
    BaseStats& stats = status.base;
    stats.max_hp = row.max_hp;
    stats.physical_dmg = row.physical_dmg;
    stats.physical_ac = row.physical_ac;
    stats.magic_dmg = row.magic_dmg;
    stats.magic_ac = row.magic_ac;
    stats.critical_dmg = row.critical_dmg;
    stats.critical_dmg_resist = row.critical_dmg_resist;
    stats.critical_prob = row.critical_prob;
    stats.critical_prob_resist = row.critical_prob_resist;
    stats.dodge = row.dodge;
    stats.accuracy = row.accuracy;
    stats.dmg_all_reduced_per = row.dmg_all_reduced_per;
    stats.physical_dmg_per = stats.physical_ac_per = stats.magic_dmg_per = stats.magic_ac_per = 0;
    stats.critical_prob_per = stats.critical_prob_resist_per = stats.dodge_per = stats.accuracy_per = 0;
    stats.attack_speed = stats.move_speed = kFullRate;
    status.level = row.level;
    // Comes after the base stats, so that the monster starts with the full health of its row.
    status.cur_hp = status.max_hp();
}

}  // namespace

HALCYRA_COMPONENT(MonsterAI);

void MonsterAI::Describe(Type<MonsterAI>& type) {
    type.Field("npcID", &MonsterAI::npcID);
    type.Field("moveSpeed", &MonsterAI::moveSpeed);
    type.Field("sightRange", &MonsterAI::sightRange);
    type.Field("attackRange", &MonsterAI::attackRange);
}

Ref<MonsterAI> MonsterAI::HoldFor(const Shared<ObjectData>& object, float sight) {
    const Ref<MonsterAI> brain = object->gameObject->GetOrAdd<MonsterAI>();
    brain->SetEnabled(false);
    // A record set here makes OnStart adopt it instead of registering a new one. A row found later
    // overwrites the speed and sight given below; without a row attackRange keeps its default.
    brain->objectData = object;
    brain->npcID = object->charID;
    brain->moveSpeed = object->runSpeed;
    brain->sightRange = sight;
    return brain;
}

int& MonsterAI::monsterCount() {
    return PlacedMonsters::instance->count;
}

// --- Life ---

void MonsterAI::OnStart() {
    // A monster placed in a scene shown without the world has nobody to fight.
    if (!objectData && !ObjectManager::instance) return;
    Node& node = GetNode();
    // Stays false when the brain has no world, which turns OnShow, OnHide and Stun into no-ops.
    isStart_ = true;
    agent_ = node.GetOrAdd<NavAgent>();
    agent_->SetEnabled(false);
    obstacle_ = node.GetOrAdd<NavObstacle>();
    obstacle_->shape = NavHole::Shape::Cylinder;
    CharacterCollider& capsule = *node.GetOrAdd<CharacterCollider>();
    capsule.center = {0, 0.8f, 0};
    capsule.radius = 0.25f;
    capsule.height = 1.6f;
    charAnimator_ = node.GetOrAdd<CharAnimator>();
    // The home that the chase is measured from, so the body must stand in its place before the
    // brain starts.
    respPos_ = node.Position();

    const bool isPlaced = !objectData;
    if (isPlaced) MakeRecord();
    objectData->isMonster = true;
    objectData->gameObject = node;
    objectData->animator = charAnimator_;
    charAnimator_->objData = objectData;
    if (const auto row = NpcRowOf(*objectData)) {
        ApplyRow(*row, isPlaced);
    } else if (objectData->playerData()) {
        LearnClassSkills();
    }
    StratAI();
}

void MonsterAI::OnShow() {
    if (isStart_) StratAI();
}

void MonsterAI::OnHide() {
    if (!isStart_) return;
    StopAllRoutines();
    if (charAnimator_) charAnimator_->SetRunning(false);
    if (agent_) agent_->SetEnabled(false);
    if (obstacle_) obstacle_->SetEnabled(false);
}

void MonsterAI::Update() {
    for (Skill& skill : skillList_) {
        if (skill.coolTime > 0) skill.coolTime -= Time::Delta();
    }
}

void MonsterAI::MakeRecord() {
    ObjectManager& registry = *ObjectManager::instance;
    // The server's ids are positive too.
    while (registry.GetObject(monsterCount())) ++monsterCount();

    objectData = MakeShared<ObjectData>();
    // Takes the free id and moves the counter past it: with 0 and 1 in use, this monster gets 2
    // and the next search begins at 3.
    objectData->nOID = monsterCount()++;
    objectData->charID = npcID;
    objectData->szName = "NPC";
    objectData->orgPos.setPos(respPos_);
    objectData->orgPos.rot = FromYaw(GetNode().Yaw());
    if (const auto events = GetNode().GetInTree<CharEvents>()) {
        events->init();
        events->nOID = objectData->nOID;
        charAnimator_->SetCharEvent(events);
    }
    registry.AddObject(objectData->nOID, objectData);
}

void MonsterAI::ApplyRow(const XML_Npc& row, bool isPlaced) {
    chase_range_ = Units(row.chase_range);
    attackRange = Units(row.attack_range);
    // An aggro_radius of 60 is 6 units, and the monster sees twice as far, 12.
    sightRange = Units(row.aggro_radius) * 2;
    moveSpeed = Units(row.move_speed_base_run);
    for (const XML_Npc_Skill& group : row.skill_list) {
        for (const XML_Npc_Skill_Info& skill : group.skill) skillList_.push_back({skill});
    }

    ObjectData& monster = *objectData;
    monster.szName = row.name_index;
    monster.objHeight = row.dmguiheight;
    monster.isBossMonster = row.boss == kBoss;
    TakeStats(monster.status, row);

    const float scale = static_cast<float>(row.scale) * 0.01f;
    monster.orgPos.scale = Vec3(scale);
    // Cancels the node's scale, so the hole keeps its size: at 150 percent, 1.5 times 0.667 is 1
    // again. A scale of 0 would divide by zero.
    if (scale > 0) obstacle_->size = Vec3(1 / scale);
    if (isPlaced) {
        monster.status.attack_type = row.attack_type;
        // Has to follow TakeStats, which has just filled both resistances from the row.
        monster.status.base.critical_dmg_resist = monster.status.base.critical_prob_resist = 0;
    } else {
        GetNode().SetLocalScale(Vec3(scale));
    }
}

// The arena's copy of a player prefers its class's skills to its normal attacks.
void MonsterAI::LearnClassSkills() {
    constexpr int kNormalAttackCycle = 3;
    const int classType = objectData->playerData()->charType.byClass;
    moveSpeed =
        Units(GetTable<XML_ClassDataTable>()->getStatus(classType, objectData->status.level).move_speed_base_run);
    for (const XML_Skill& row : GetTable<XML_Skill_Table>()->skill) {
        const bool isActive = row._default == XML_Skill::kActive;
        if (row.class_type != classType || (!isActive && row._default != XML_Skill::kNormalAttack)) continue;
        XML_Npc_Skill_Info& skill = skillList_.emplace_back().info;
        skill.index = row.index;
        skill.level = 1;
        skill.perhp = skill.prob = 100;
        // ChooseSkill takes the greatest weight, so a normal attack gets its turn only when no
        // active skill qualifies.
        skill.weight = isActive ? 1 : 0;
        skill.cycle = isActive ? row.cool_time : kNormalAttackCycle;
    }
}

// --- Thinking ---

void MonsterAI::StratAI() {
    // Without this a second call would leave two Running loops steering one body.
    StopAllRoutines();
    StartRoutine("Running", Running());
}

void MonsterAI::Stun(float milliseconds) {
    if (!isStart_ || !Shown()) return;
    Stop();
    stunnedUntil_ = Time::Now() + FromMilliseconds(milliseconds);
}

Routine MonsterAI::Running() {
    if (const Ref<Animator> body = charAnimator_->animator; body && body->HasState("Appear")) {
        body->Play("Appear");
        co_await Seconds(kAppearSeconds);
    }

    for (bool isReturning = false; !objectData->isDead(); co_await NextFrame()) {
        if (charAnimator_->runStunCoroutine) continue;
        // The flag outlives the frame. With a chase range of 20, the monster turns back beyond 20
        // and ignores its target until it is within 1 of home, instead of wavering at the border.
        isReturning |= DistanceTo(respPos_) > chase_range_;
        if (isReturning) {
            isReturning = DistanceTo(respPos_) > kHomeDistance;
            isReturning ? Move(respPos_) : Stop();
            continue;
        }

        CheckTarget();
        if (!target) {
            Stop();
        } else if (const auto skill = CloseIn() ? ChooseSkill() : std::nullopt) {
            // The loop waits here for the whole attack, so death and the way home are looked at
            // only afterwards.
            co_await UseSkill(*skill);
        }
    }
    co_await RemoveCorpse();
}

Routine MonsterAI::RemoveCorpse() {
    Stop();
    // Must follow Stop, which switches the obstacle on; a corpse should not block the way.
    obstacle_->SetEnabled(false);
    co_await Seconds(kCorpseSeconds);
    const int oid = objectData->nOID;
    // Sent before the removal, while the id still leads to the object.
    CommonUtil::SendMSG(Messages::OnRecvDeadObject, oid);
    ObjectManager::instance->RemoveObject(oid);
}

void MonsterAI::CheckTarget() {
    if (target && target->isDead()) target = nullptr;
    // sightRange limits only the search for a new target; one already chosen is kept until it
    // dies, however far it goes.
    if (!target) target = ObjectManager::instance->GetNearObject(objectData->nOID, sightRange);
}

bool MonsterAI::CloseIn() {
    // If the target has lost its body, the monster keeps heading for the last place it knew.
    if (target->gameObject) destination_ = target->Position();
    const bool isInReach = DistanceTo(destination_) < attackRange;
    isInReach ? Stop() : Move(destination_);
    return isInReach;
}

std::optional<size_t> MonsterAI::ChooseSkill() const {
    const CharacterStatus& status = objectData->status;
    // Widened before multiplying, since 30,000,000 health times 100 would overflow 32 bits. The
    // division rounds down: 45 of 200 gives 22, so a skill with perhp 22 qualifies and one with 21
    // does not.
    const int64_t hpPercent = status.max_hp() == 0 ? 0 : int64_t{status.cur_hp} * 100 / status.max_hp();
    std::optional<size_t> choice;
    int bestWeight = -1;
    for (size_t i = 0; i < skillList_.size(); ++i) {
        const Skill& skill = skillList_[i];
        const bool competes = Random().Int(0, 100) < skill.info.prob;
        // On equal weight the earlier skill wins, and starting from -1 lets a weight of 0 be
        // chosen. If nothing qualifies, the monster stands and rolls again next frame.
        if (!competes || skill.info.perhp < hpPercent || skill.coolTime > 0 || skill.info.weight <= bestWeight)
            continue;
        choice = i;
        bestWeight = skill.info.weight;
    }
    return choice;
}

Routine MonsterAI::UseSkill(size_t skill) {
    Skill& entry = skillList_[skill];
    const int skillID = entry.info.index;
    entry.coolTime = static_cast<float>(entry.info.cycle);
    // An exetime of 2 removes the skill at its second use; 0 sets no limit. The erase invalidates
    // entry, which is why skillID was copied first.
    const bool isUsedUp = ++entry.runningCount >= entry.info.exetime && entry.info.exetime > 0;
    if (isUsedUp) skillList_.erase(skillList_.begin() + static_cast<ptrdiff_t>(skill));
    co_await RunAttack(skillID);
}

Routine MonsterAI::RunAttack(int skillID) {
    charAnimator_->SetTargetData(target);
    if (target->gameObject) charAnimator_->Face(target->Position() - GetNode().Position());
    charAnimator_->OnSkill(skillID);
    co_await While([this] { return charAnimator_->IsRunningAttack(); });
}

// --- Walking ---

void MonsterAI::Move(Vec3 position) {
    constexpr float kTurnSpeed = 360;
    if (Time::Now() < stunnedUntil_) return Stop();
    charAnimator_->SetRunning(true);
    // The agent sets off a frame later, when the hole under the monster has closed.
    if (obstacle_->Enabled()) return obstacle_->SetEnabled(false);

    agent_->SetEnabled(true);
    // Running calls Move each frame, so a moving target or a changed speed takes effect at once.
    agent_->SetDestination(position);
    agent_->speed = moveSpeed * objectData->moveSpeed();
    agent_->turnSpeed = kTurnSpeed;
}

// Others walk around a monster that stands.
void MonsterAI::Stop() {
    charAnimator_->SetRunning(false);
    // The agent goes off before the obstacle comes on, so the two are never on together.
    agent_->SetEnabled(false);
    obstacle_->SetEnabled(true);
}

float MonsterAI::DistanceTo(Vec3 position) const {
    return Distance(GetNode().Position(), position);
}

// --- Volunteers ---

HALCYRA_COMPONENT(MonsterAI_Volunteer);

void MonsterAI_Volunteer::Describe(Type<MonsterAI_Volunteer>& type) {
    type.Base<MonsterAI>();
    type.Field("posIndex", &MonsterAI_Volunteer::posIndex);
}

Routine MonsterAI_Volunteer::Running() {
    constexpr float kCatchUpDistance = 4;
    constexpr float kFollowDistance = 3;
    constexpr float kSlotDistance = 0.1f;
    const auto playerPosition = [this] {
        const Ref<Node> player = ObjectManager::instance->playerGameObject();
        return (player ? *player : GetNode()).Position();
    };

    // It fights on the player's side, as a guardian does: it picks monsters, and monsters pick it.
    objectData->isMonster = false;
    objectData->isNPC = true;
    // A target picked under the old allegiance may now be on its own side.
    target = nullptr;
    for (Vec3 followPoint = playerPosition(); !objectData->isDead(); co_await NextFrame()) {
        // Where the server runs the fight, the client's own units have no part in it.
        if (!IsSinglePlay()) {
            Stop();
            continue;
        }
        CheckTarget();
        if (target) {
            // No cooldown, chance or weight is consulted here, and the use is not counted. With an
            // empty list it just stands within reach.
            if (CloseIn() && !skillList().empty()) co_await RunAttack(skillList().front().info.index);
        } else if (posIndex >= 0) {
            KeepWithin(kSlotDistance, SupportGroupPos::instance ? SupportGroupPos::instance->getPos(posIndex) : kZero);
        } else {
            // The point moves only when the player is more than 4 away. If the player walks from 0
            // to 4.1, a unit at 0 sets off and halts about 3 short, near 1.1; smaller steps leave
            // it standing.
            if (DistanceTo(playerPosition()) > kCatchUpDistance) followPoint = playerPosition();
            KeepWithin(kFollowDistance, followPoint);
        }
    }
    co_await RemoveCorpse();
}

void MonsterAI_Volunteer::KeepWithin(float distance, Vec3 position) {
    DistanceTo(position) > distance ? Move(position) : Stop();
}

// A volunteer is in nobody's way.
void MonsterAI_Volunteer::Stop() {
    // The base switches the obstacle on, so it has to go off again afterwards. With it off, the
    // next Move starts the agent without the frame of delay.
    MonsterAI::Stop();
    obstacle_->SetEnabled(false);
}

}  // namespace halcyra
