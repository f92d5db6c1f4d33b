/*
 * Builds an object's scene root, gives it a model and binds that model to the object's state. The
 * root comes first, with its mover, colliders and CharAnimator; the model then comes from the pool
 * or from a loader, and both ways end in CompleteGameObject. That step wires up animation, events,
 * equipment, buff effects and the collider, and sets isLoadingComplete as its last act. A change
 * of model with isEffect set goes through the CharAnimator and skips the dressing of players. The
 * remaining methods show or hide what belongs to the body and pass level and status changes to the
 * UI.
 */
#include "app/halcyra_manager.h"
#include "app/resources/res_object.h"
#include "app/resources/resource_manager.h"
#include "characters/char_animator.h"
#include "data/records/record_list.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/util/message_names.h"
#include "data/util/nodes.h"
#include "engine/physics/collider.h"
#include "net/world/network_object_npc.h"
#include "net/world/network_object_pc.h"
#include "presentation/camera/free_lock_game_camera.h"
#include "presentation/effects/auto_destroy.h"
#include "presentation/effects/char_events.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/items/ui_inventory.h"
#include "world/avatar/head_and_hair.h"
#include "world/object_data.h"
#include "world/object_manager.h"
#include "world/test_scene.h"

namespace halcyra {
namespace {

constexpr float kPlainRadius = 0.5f;
constexpr float kPlainHeight = 1.6f;
// Keeps the soles from hovering over the navigation mesh.
constexpr Vec3 kModelOffset{0, -0.02f, 0};
constexpr std::string_view kTopSocket = "TopSocket";
constexpr const char* kLevelUpEffect = "Assets/Design/Fx/Prefabs/Scene_Fx/Levelup_eff.prefab";

// By the NPC row's `expup`, from 1.
constexpr const char* kMarkers[] = {
    "Assets/Design/Fx/Prefabs/UI_Eff/EXP30_Eff.prefab",
    "Assets/Design/Fx/Prefabs/UI_Eff/Gold30_Eff.prefab",
    "Assets/Design/Fx/Prefabs/UI_Eff/Item30_Eff.prefab",
    "Assets/Design/Fx/Prefabs/UI_Eff/CHAOS_Eff.prefab",
    "Assets/Design/Fx/Prefabs/UI_Eff/Mystery_monster_Eff.prefab",
    "Assets/Design/Fx/Prefabs/UI_Eff/Worldboss_raid.prefab",
    "Assets/Design/Fx/Prefabs/UI_Eff/Shadow_shop.prefab",
    "Assets/Design/Fx/Prefabs/UI_Eff/deal_area_NPC.prefab",
    "Assets/Design/Fx/Prefabs/UI_Eff/EXP_Recovery_NPC.prefab",
};

void Shape(CharacterCollider& collider, float centerHeight, float radius, float height) {
    collider.center = {0, centerHeight, 0};
    collider.radius = radius;
    collider.height = height;
}

// The plain capsule is centred at half its height, 0.8 of 1.6, so that its foot rests on the
// root's origin. FitCollider may reshape it once the model is there.
void AddColliders(Node& root, CASTLE_OBJECT_INDEX siegeKind) {
    root.SetLayer(Layer("Char"));
    CharacterCollider& capsule = *root.Add<CharacterCollider>();
    Shape(capsule, kPlainHeight / 2, kPlainRadius, kPlainHeight);
    if (siegeKind == COI_TOWER) Shape(capsule, 3.5f, 1, 10);
    // The range test relies on the gate kinds being neighbours in the enum. A gate keeps its
    // capsule and gets the box in addition.
    if (siegeKind >= COI_CASTLE_GATE_1 && siegeKind <= COI_CASTLE_GATE_3) {
        BoxCollider& gate = *root.Add<BoxCollider>();
        gate.center = {0, 7.8f, 0};
        gate.size = {12.78f, 15.87f, 0.46f};
    }
}

// The capsule reaches up to the model's top socket, and is as wide as the NPC's row says.
void FitCollider(const ObjectData& object, Ref<Node> topSocket) {
    constexpr float kTowerCenter = 12;
    const auto collider = object.gameObject->Get<CharacterCollider>();
    if (!collider) return;
    const auto row = object.npcindex != 0 ? GetTable<XML_Npc_Table>()->Find(object.npcindex) : nullptr;
    // Without a row the capsule goes back to the plain size; with a row but no top socket it keeps
    // the shape it has.
    if (!row) Shape(*collider, kPlainHeight / 2, kPlainRadius, kPlainHeight);
    if (!row || !topSocket) return;

    const float scale = static_cast<float>(row->scale) / 100;
    const float volume = static_cast<float>(row->attack_volume) / 10;
    // With scale 100 and attack_volume 10 both values become 1, the widening is (1 * 2 + 1) / 1 /
    // 3 = 1, and the radius ends at 1.5. A volume of 0 adds nothing, and the test on scale keeps a
    // zero out of the division.
    const float widening = volume != 0 && scale > 0 ? (volume * 2 + scale) / scale / 3 : 0;
    const float height = topSocket->LocalPosition().y;
    // Half the height as the centre keeps the foot of the capsule on the origin; a tower's centre
    // is fixed whatever its height.
    Shape(*collider, object.castleObjectType == COI_TOWER ? kTowerCenter : height / 2, kPlainRadius + widening, height);
}

// A model from the pool still carries what floated over its last user.
void ShowMarker(Node& topSocket, int markerCode) {
    for (const Ref<Node>& child : topSocket.ChildList()) {
        if (const auto effect = child->Get<AutoDestroy>()) {
            effect->DestroyThis();
        } else {
            child->DestroyNow();
        }
    }
    // Codes count from 1 and the array from 0. A code without an entry, such as 0 or 10, still
    // clears the old marker but shows no new one.
    if (!InRange(kMarkers, markerCode - 1)) return;
    if (const Ref<Node> look = ResourceManager::instance->LoadEffect(kMarkers[markerCode - 1])) {
        const Ref<Node> marker = Instantiate(look, topSocket);
        marker->SetLocalTransform(kZero, kNoRotation, marker->LocalScale());
    }
}

void StartAnimation(const ObjectData& object, Animator& animator, Ref<Node> topSocket) {
    animator.GetNode().SetLocalPosition(kModelOffset);
    object.animator->SetHash();

    // Players have an nPID and leave here, as do objects without an nOID or a row: no state is
    // played for them and their socket is left as it came.
    const auto row = object.nOID != 0 && object.nPID == 0 ? GetTable<XML_Npc_Table>()->Find(object.charID) : nullptr;
    if (!row) return;
    animator.Play(object.createFlag == 1 && animator.HasState("Appear") ? "Appear" : "idle");
    if (topSocket) ShowMarker(*topSocket, row->expup);
}

void ConnectEvents(const ObjectData& object, CharEvents& events) {
    if (!object.summonEffect.empty()) {
        const Ref<Node> effect = events.CreateEffectObj(object.summonEffect, false, object.gameObject, 0, true);
        if (effect) CommonUtil::LeaveAt(effect, object.gameObject, 180);
    }
    events.TurnOnMesh();
    object.animator->SetCharEvent(events);
    events.init();
    events.nOID = object.nOID;
}

void TakeFirstPose(ObjectData& object) {
    // A death that arrived while there was no body has no killing hit to wait for.
    if (!object.isDead() && object.IsDeadOnServer()) object.SetGState(object.serverState);

    const Ref<Animator> animator = object.animator->animator;
    if (!animator) return;
    if (object.isDead()) {
        animator->SetBool("IsDead", true);
    } else {
        animator->SetFloat("IsCombatArea", !HalcyraManager::instance || HalcyraManager::instance->isCombatArea ? 1 : 0);
    }
}

}  // namespace

// Leaves a root that has no model yet. The object must already be held by a Shared, because the
// links set here and in AddMover come from shared_from_this.
void ObjectData::MakeGameObject() {
    isLoadingComplete = false;
    gameObject = Node::Create(szName);
    gameObject->SetLocalTransform(orgPos.pos, orgPos.rot, nPID == 0 ? orgPos.scale : kOne);
    // The developer's single play and test scene have no server to mirror.
    if (!ObjectManager::instance->isSingleMode && !TestSceneManager::instance) AddMover();
    if (!isObject) AddColliders(*gameObject, castleObjectType);

    animator = gameObject->Add<CharAnimator>();
    animator->objData = shared_from_this();
    animator->playerData = playerData();
    animator->MovePos(gameObject->Position());
}

void ObjectData::AddMover() {
    const ObjectManager& registry = *ObjectManager::instance;
    // Stays null for the local player, whose NetworkObjectPC is looked up on the root instead, and
    // for objects with no positive nOID or with an nPID that the registry does not know.
    networkObject = nullptr;
    if (nPID == 0) {
        if (nOID > 0) networkObject = gameObject->Add<NetworkObjectNPC>();
    } else if (registry.GetPlayer(nPID)) {
        if (nPID == registry.playerUID) {
            gameObject->Add<NetworkObjectPC>();
        } else {
            networkObject = gameObject->Add<NetworkObjectOPC>();
        }
    }
    if (networkObject) networkObject->objData = shared_from_this();
}

void ObjectData::MakeGameObject(const std::string& path, const std::string& effectOnAppearing) {
    MakeGameObject();
    // Must be set before MakeBody: a pooled model is completed within that call, and ConnectEvents
    // reads the effect then.
    summonEffect = effectOnAppearing;
    MakeBody(path);
}

void ObjectData::MakeBody(const std::string& path) {
    bodyFilePath = path;
    MakeModel(path, false);
}

// Does nothing until MakeGameObject has supplied the animator. It does not touch bodyFilePath, so
// after a change with isEffect set that field still names the body last given to MakeBody.
void ObjectData::MakeModel(const std::string& path, bool isEffect) {
    if (!animator) return;
    if (const Ref<Node> model = animator->Model()) model->DestroyNow();
    // A model that is still on its way would arrive as a second body.
    if (loader_) loader_->RemoveNow();
    isLoadingComplete = false;
    // LoadingStart returns at once while this is set, so it has to be cleared before the next
    // model is requested.
    isStartLoading = false;

    isChangeEffect = isEffect;
    if (isEffect) {
        animator->StartChange(path);
    } else {
        LoadingStart(path);
    }
}

void ObjectData::LoadingStart(const std::string& path) {
    if (isStartLoading || !gameObject) return;

    // A pooled model is bound before this method returns, with no loader involved and
    // isStartLoading left false.
    if (const Ref<Node> model = ObjectManager::instance->TakePooledModel(path)) {
        CommonUtil::PlaceUnder(model, gameObject);
        model->SetActive(true);
        CompleteGameObject(model);
        return;
    }
    isStartLoading = true;
    loader_ = gameObject->Add<ResObject>();
    loader_->obj = shared_from_this();
    // The callback holds the object by a Shared, so it stays alive for as long as the loader keeps
    // the callback.
    loader_->StartLoad(path, [self = shared_from_this()](Ref<Node> model) { self->CompleteGameObject(model); });
}

// False before the first load and while one is still running; true needs a loader that reports
// failure and a body that was never completed.
bool ObjectData::isLoadingFailed() const {
    return !isLoadingComplete && loader_ && loader_->hasFailed();
}

void ObjectData::CompleteGameObject(Ref<Node> model) {
    const Ref<Node> topSocket = model->FindInTree(kTopSocket);
    if (topSocket) topSocket->SetActive(true);
    // Set before the steps below, since TakeFirstPose reaches the Animator through this link. It
    // may be null for a model without one, and the pose and start animation are then skipped.
    animator->animator = model->Get<Animator>();
    if (animator->animator) StartAnimation(*this, *animator->animator, topSocket);
    if (const auto mover = gameObject->Get<NetworkObjectPC>()) mover->Reset();
    if (const auto events = model->GetInTree<CharEvents>()) ConnectEvents(*this, *events);

    if (playerData() && !isChangeEffect) DressPlayer(*model);
    if (IsLocalPlayer() && FreeLockGameCamera::instance) FreeLockGameCamera::instance->SetLookAt(topSocket);
    CommonUtil::SendMSGObject(Messages::RecvLoadingDoneObjectData, nOID);
    // A receiver may have removed the object.
    if (!animator) return;

    // Cleared only after the check that keeps DressPlayer from running on a changed model.
    isChangeEffect = false;
    animator->FinishChange();
    // Buffs gained without a body get their effects here, and effects that already exist are moved
    // to the new model's sockets.
    for (const Shared<BuffInfo>& buff : getBuffList()) AttachBuffEffects(*buff);
    TakeFirstPose(*this);
    FitCollider(*this, topSocket);
    if (UIGame::instance && LocalObject() && nOID != 0 && !IsLocalPlayer()) UIGame::instance->AddTextRoot(*this);
    isLoadingComplete = true;
}

void ObjectData::DressPlayer(const Node& model) {
    const Shared<PlayerData> player = playerData();
    ShowHeadAndHair(model, player->charType);
    player->objectData = shared_from_this();
    animator->playerData = player;
    // Equipping needs the new model in place, so the whole active list is put on again for each
    // new body.
    for (const Shared<ItemData>& item : player->activeItemList)
        item->EquipItem(gameObject, player->activeItemList, false, false);
    if (nPID == ObjectManager::instance->playerUID) CommonUtil::SendMSG(Messages::RecvLoadingDonePlayer);
}

void ObjectData::ShowCompanions(bool show) {
    // A dead object's collider stays off even when its companions are shown again.
    if (const auto collider = gameObject ? gameObject->Get<CharacterCollider>() : nullptr)
        collider->SetEnabled(show && !isDead());
    const Shared<PlayerData> player = playerData();
    if (!player) return;

    if (const auto weapon = FindRecord(player->activeItemList, &ItemData::maintype, INVEN_TAB_TYPE::WEAPON))
        weapon->ShowWeaponModels(show);
    if (const auto guardian = player->guardianObject ? player->guardianObject->GetInTree<CharEvents>() : nullptr)
        guardian->SetHide(!show);
}

void ObjectData::LevelUP(int level) {
    // The effect plays for whoever levels up, provided the body has CharEvents; the UI
    // announcement is for the local player.
    if (const auto events = gameObject ? gameObject->GetInTree<CharEvents>() : nullptr) {
        events->CreateEffectObj(kLevelUpEffect, false, nullptr, 0, true);
    }
    if (IsLocalPlayer() && UIGame::instance) UIGame::instance->ShowLevelUP(level);
}

void ObjectData::UIUpdateSTATUS() {
    if (UIInventory::instance && UIInventory::instance->ActiveSelf()) UIInventory::instance->UIUpdateStatus();
}

void ObjectData::ShowWeapon(bool isShow) {
    const Shared<PlayerData> player = playerData();
    if (!player) return;
    // Unlike ShowCompanions, which handles a weapon from the active list, this goes through the
    // whole inventory and picks out what is worn.
    for (const auto& [uid, item] : player->itemList) {
        if (item->IsWorn()) item->ShowWeaponModels(isShow);
    }
}

}  // namespace halcyra
