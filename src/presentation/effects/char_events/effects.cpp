/*
 * Turns the JSON argument of an animation event into a pooled effect placed at the model.
 * RunEventEffect parses the record and either spawns it at once or queues it in delayEffectList_,
 * which Update counts down; both routes end in CreateEventEffect, which places, replays and, for
 * chains, shapes the copy. RunEffectObject and RunShoot then bind what moves on the returned copy,
 * so they bind nothing for a queued record, which returns null. Tracked copies collect in
 * adEffectList until ReturnObjectPool ends them.
 */
#include "characters/ai/guardian_ai.h"
#include "characters/char_animator.h"
#include "data/util/nodes.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/ribbon.h"
#include "presentation/effects/auto_destroy.h"
#include "presentation/effects/char_events.h"
#include "presentation/effects/effect_pool.h"
#include "presentation/effects/projectiles.h"
#include "presentation/options/option_manager.h"
#include "world/object_components.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// Every number is written as a string, because effetParameter::Parse refuses a record that holds a
// bare JSON number.
constexpr const char* kWeaponEffect = R"({
    "sourceName": "Assets/Design/Fx/Prefabs/EdgeWalker_Eff/EdgeWalker_Sword_Par01.prefab",
    "offsetX": "0.1028011", "offsetY": "2.145004", "offsetZ": "-0.5228278",
    "rotationX": "3.051759E-05", "rotationY": "9.207153", "rotationZ": "8.537749E-06"})";
constexpr const char* kSmokeEffect =
    R"({"sourceName": "Assets/Design/Fx/Prefabs/Boss_Lilis_Eff/Boss_Lilis_run_smoke.prefab"})";

Shared<ObjectData> FindObject(int oid) {
    return ObjectManager::instance ? ObjectManager::instance->GetObject(oid) : nullptr;
}

// A summon aims where its owner does.
Shared<ObjectData> OwnerOrSelf(const Shared<ObjectData>& object) {
    // An owner ID of 0 means there is no owner. If the ID is set but finds no object, the result
    // is null and not the summon itself.
    return object->ownerID() != 0 ? FindObject(object->ownerID()) : object;
}

// Hiding puts every component back to its beginning.
void Replay(Node& effect) {
    // A reused copy may still be in the state its last run ended in, and LoadEffect has already
    // switched it on, so it has to go off and on again once it is placed.
    effect.SetActive(false);
    effect.SetActive(true);
    for (const Ref<Animator>& animator : effect.GetAllInTree<Animator>()) animator->Advance(0);
    for (const auto& emitter : effect.GetAllInTree<ParticleEmitter>()) emitter->Play();
}

// A zigzag from the start to each of the targets.
std::vector<Vec3> ChainPoints(Vec3 start, const std::vector<int>& targetIDs) {
    // Gives one point for the start and three for each target found, so two targets make seven
    // points. Both bends are measured from the start's x and z at the target's height: from (0, 1,
    // 0) to an end at (3, 1, 0) they lie at x = 0.99, raised by 0.5 to 1, and at x = 1.98, lowered
    // by as much.
    std::vector<Vec3> points{start};
    for (const int oid : targetIDs) {
        const Shared<ObjectData> target = FindObject(oid);
        if (!target) continue;
        const Vec3 end = target->Position() + kUp;
        const Vec3 level(start.x, end.y, start.z);
        points.push_back(Lerp(level, end, 0.33f) + kUp * Random().Float(0.5f, 1));
        points.push_back(Lerp(level, end, 0.66f) - kUp * Random().Float(0.5f, 1));
        points.push_back(end);
    }
    return points;
}

}  // namespace

// At most one delayed effect starts in a frame.
void CharEvents::Update() {
    for (auto entry = delayEffectList_.begin(); entry != delayEffectList_.end(); ++entry) {
        entry->record.delayTime -= Time::Delta();
        if (entry->record.delayTime > 0) continue;
        // The entry is moved out before the erase, which invalidates the iterator, so the loop
        // must not go on after it.
        const EffectData due = std::move(*entry);
        delayEffectList_.erase(entry);
        Spawn(due);
        return;
    }
}

// The graphics option is checked here only. Code that calls RunEffectObject directly, such as the
// weapon and smoke effects, plays with the option off too.
void CharEvents::RunEffect(const std::string& json) {
    if (OptionManager::instance->GetGraphicOption(OptionManager::SKILLEFFECTOPTION) == OptionManager::ON) {
        RunEffectObject(json);
    }
}

void CharEvents::RunEffectObject(const std::string& json) {
    if (isHide_) return;
    if (const Ref<Node> effect = RunEventEffect(json)) {
        // LoadEffect adds an AutoDestroy to a copy that has none, so this lookup needs no null
        // check.
        effect->Get<AutoDestroy>()->SetEnabled(true);
        BindMover(*effect);
    }
}

void CharEvents::RunShoot(const std::string& json) {
    const Ref<Node> effect = RunEventEffect(json);
    const Ref<ProjectileObject> projectile = effect ? effect->GetInTree<ProjectileObject>() : nullptr;
    const Shared<ObjectData> shooter = FindObject(nOID);
    if (!projectile || !shooter || !shooter->animator) return;
    // The skill number is read at the moment of the shot, since the animator may be running
    // another skill by the time the projectile lands. The shooter itself arms the projectile,
    // while the binding goes to its owner if it has one.
    projectile->Arm(shooter, shooter->animator->runningSkillNum);
    projectile->Bind(OwnerOrSelf(shooter));
}

Ref<Node> CharEvents::RunEventEffect(const std::string& json) {
    const std::optional<effetParameter> record = effetParameter::Parse(json);
    if (!record) return nullptr;
    // The root node is looked up now, even for a delayed effect. An unknown name gives the same
    // null as an empty one, and the effect is then left standing where it began.
    const EffectData data{*record, record->rootName.empty() ? nullptr : GetNode().FindInTree(record->rootName)};
    // Only a delay of exactly 0 spawns here and returns the effect. A negative delay is queued
    // like a positive one and is due as soon as Update counts it down.
    if (record->delayTime == 0) return Spawn(data);
    delayEffectList_.push_back(data);
    return nullptr;
}

Ref<Node> CharEvents::Spawn(const EffectData& data) {
    const effetParameter& record = data.record;
    return CreateEventEffect(record.sourceName, record.size, data.rootObj, record.offset, record.rotation);
}

Ref<Node> CharEvents::CreateEventEffect(const std::string& path, float effectSize, Ref<Node> rootObj, Vec3 effectOffset,
                                        Vec3 effectRotation) {
    const Ref<Node> effect = EffectPool::instance->LoadEffect(path, &adEffectList, nOID);
    if (!effect) return nullptr;

    const Ref<EffectType> type = effect->Get<EffectType>();
    if (type && type->effectType == EffectType::E_TYPE::E_TARGET && Controller()) {
        // The transform below is relative to a parent, so the target's world position is converted
        // to the model's space. It replaces the offset from the record.
        if (const auto target = Controller()->targetData()) effectOffset = GetNode().ToLocal(target->Position());
    }
    // Without a root the model serves as parent just long enough to make offset and rotation
    // relative to it. The effect is detached after the replay, so it doesn't follow the model.
    effect->SetParent(rootObj ? rootObj : &GetNode());
    effect->SetLocalTransform(effectOffset, FromEuler(effectRotation), Vec3(effectSize));
    Replay(*effect);
    if (!rootObj) effect->SetParentInPlace(nullptr);

    const Ref<LineStrip> chain = effect->Get<LineStrip>();
    const Ref<Node> source = chain ? GetNode().FindInTree("magic") : nullptr;
    if (!source) return effect;
    const Shared<ObjectData> caster = FindObject(nOID);
    if (!caster || caster->targetID.empty()) {
        // A chain with nobody to strike is ended at once, and null tells the callers not to bind
        // anything to it.
        EndEffect(*effect);
        return nullptr;
    }
    chain->points = ChainPoints(source->Position(), caster->targetID);
    return effect;
}

Ref<Node> CharEvents::CreateEffectObj(const std::string& path, bool isRandomRotation, Ref<Node> root, float angle,
                                      bool isTracked) {
    // An untracked copy is not in adEffectList, so ReturnObjectPool will not end it.
    const Ref<Node> effect = EffectPool::instance->LoadEffect(path, isTracked ? &adEffectList : nullptr, nOID);
    if (!effect) return nullptr;

    if (root) {
        CommonUtil::PlaceUnder(effect, root);
    } else {
        effect->SetLocalTransform(GetNode().Position(), GetNode().Rotation(), kOne);
    }
    if (isRandomRotation) {
        // Each draw has its own statement, which fixes the order in which the random numbers are
        // used; the operands of a sum have no set order. With an angle of 90 the yaw falls between
        // 83 and 97 degrees.
        const float tilt = Random().Float(-2, 2);
        const float wideTurn = Random().Float(-5, 5);
        const float narrowTurn = Random().Float(-2, 2);
        effect->SetRotation(FromEuler({tilt, angle + wideTurn + narrowTurn, 0}));
    }
    return effect;
}

void CharEvents::ReturnObjectPool() {
    if (!ObjectManager::instance) return;
    // The list is emptied before the loop, so changes to adEffectList while an effect is being
    // ended can't disturb the iteration, and a second call finds nothing left to end.
    for (const Ref<AutoDestroy>& effect : std::exchange(adEffectList, {})) {
        // The pool may have given the copy to somebody else since.
        if (effect && effect->oID == nOID) effect->DestroyThis();
    }
}

void CharEvents::WeaponHide() {
    // The exchange lets only a real change through, so repeated hide events spawn one effect.
    // WeaponShow mirrors this.
    if (std::exchange(isWeaponShow, false)) SpawnWeaponEffect("Off");
}

void CharEvents::WeaponShow() {
    if (!std::exchange(isWeaponShow, true)) SpawnWeaponEffect("On");
}

void CharEvents::MakeSmokeEffect() {
    RunEffectObject(kSmokeEffect);
}

void CharEvents::SpawnWeaponEffect(const char* socketState) {
    RunEffectObject(kWeaponEffect);
    // While the model is hidden RunEffectObject spawns nothing, but the socket still changes its
    // state and is right when the model reappears.
    if (const auto socket = WeaponSocket ? WeaponSocket->GetInTree<Animator>() : nullptr) socket->Play(socketState);
}

void CharEvents::BindMover(Node& effect) const {
    const Ref<MoveTargetObject> mover = effect.GetInTree<MoveTargetObject>();
    if (!mover || !ObjectManager::instance) return;
    if (const Shared<ObjectData> object = FindObject(nOID)) {
        mover->Bind(OwnerOrSelf(object));
    } else if (const auto guardian = GetNode().GetInParents<GuardianAI>()) {
        if (const auto owner = ObjectManager::instance->GetPlayer(guardian->ownerPID)) mover->Bind(owner->objectData);
    }
}

}  // namespace halcyra
