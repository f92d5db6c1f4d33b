/*
 * Keeps the records of objects and players, found by object id and by player id, and takes them in
 * and out together with their scene nodes. The two maps refer to each other through nOID and nPID,
 * so adding or removing in one has to look after the other. Hiding an object merely schedules its
 * removal, which showing it again cancels and RunDelayedRemovals otherwise carries out. Models of
 * removed objects that are not players may go into a pool by file path, from which later bodies
 * can take them.
 */
#include "app/halcyra_manager.h"
#include "base/text.h"
#include "characters/char_animator.h"
#include "data/tables/string_tables.h"
#include "data/util/message_names.h"
#include "engine/scene/game_time.h"
#include "engine/scene/node.h"
#include "net/network_send.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/effects/char_events.h"
#include "presentation/effects/override_disable.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/social/ui_chat.h"
#include "ui/screens/social/ui_ingame_pk_list.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// The time in which ShowObject can still bring a hidden object back.
constexpr float kRemovalDelaySeconds = 2;

// Leaves the record itself registered, so callers must take it out of objects_ afterwards.
void DestroyBody(const ObjectData& data) {
    // Bars and markers belong to the HUD, which takes them back once it finds their object gone.
    if (data.gageBar) {
        data.gageBar->SetLocalScale(kZero);
        if (CameraController::instance) CameraController::instance->BarsChanged();
    }
    if (data.objectPosUI) data.objectPosUI->SetLocalScale(kZero);
    if (data.animator && data.nPID != 0) data.animator->StopAllRoutines();
    if (data.gameObject) data.gameObject->Destroy();
}

bool IsBodyActive(const ObjectData& data) {
    return data.animator && data.animator->GetNode().ActiveSelf();
}

}  // namespace

Shared<PlayerData> LocalPlayer() {
    return ObjectManager::instance ? ObjectManager::instance->playerData : nullptr;
}

Shared<ObjectData> LocalObject() {
    return ObjectManager::instance ? ObjectManager::instance->playerObject() : nullptr;
}

// The registry may be absent here, but Network_Send must already exist.
bool IsSinglePlay() {
    return Network_Send::instance->singleMode() || (ObjectManager::instance && ObjectManager::instance->isSingleMode);
}

HALCYRA_COMPONENT(ObjectManager);

void ObjectManager::Describe(Type<ObjectManager>& type) {
    type.Method(Messages::RecvLoadingDoneObjectData.Name(), &ObjectManager::RecvLoadingDoneObjectData);
}

void ObjectManager::OnCreate() {
    instance = this;
    CommonUtil::AddSendMSGObject(Messages::RecvLoadingDoneObjectData, GetNode());
    GetNode().KeepAcrossScenes();
}

void ObjectManager::OnDestroy() {
    // The application is ending with a character in play.
    if (playerData) HalcyraManager::SaveUsedSkill();
    CommonUtil::RemoveSendMSGObject(Messages::RecvLoadingDoneObjectData, GetNode());
}

Shared<ObjectData> ObjectManager::playerObject() const {
    return playerData ? playerData->objectData : nullptr;
}

Ref<Node> ObjectManager::playerGameObject() const {
    return playerObject() ? playerObject()->gameObject : nullptr;
}

Shared<PlayerData> ObjectManager::GetPlayer(int pid) const {
    const auto found = players_.find(pid);
    return found == players_.end() ? nullptr : found->second;
}

ObjectManager::Players ObjectManager::GetAllMyPlayer() const {
    Players mine;
    for (const auto& [pid, player] : players_) {
        if (player->isMyPlayer) mine.push_back(player);
    }
    return mine;
}

// Every body asks this each frame: one lookup, and no copy of the record's pointer.
bool ObjectManager::CheckObjData(const Shared<ObjectData>& data) const {
    if (!data) return false;
    const Shared<ObjectData>* registered = objects_.Find(data->nOID);
    // True for a record whose id has since passed to another record. An id that is not registered
    // gives false, so a body without an entry is not taken for a replaced one.
    return registered && *registered != data;
}

// Registering an id again replaces its record. If object 7 belonged to player 3 and now comes with
// player 5, player 3 is dropped as well. The old body is not destroyed here; CheckObjData tells it
// that it has been replaced.
void ObjectManager::AddObject(int oid, const Shared<ObjectData>& data) {
    const Shared<ObjectData> replaced = GetObject(oid);
    // A player whose own object is registered anew stays.
    if (replaced && replaced->nPID != data->nPID) players_.erase(replaced->nPID);
    objects_.Set(oid, data);
    // The removal was meant for the record that has just been replaced.
    secondsToRemoval_.Remove(oid);
}

void ObjectManager::AddPlayer(int pid, const Shared<PlayerData>& data) {
    if (const Shared<PlayerData> replaced = GetPlayer(pid)) {
        const Shared<ObjectData> object = GetObject(replaced->nOID);
        // The old player's object id may by now belong to something else, so the entry goes only
        // if it still names this player.
        if (object && object->nPID == pid) objects_.Remove(replaced->nOID);
    }
    players_[pid] = data;
}

int ObjectManager::GetUID() {
    return NextFreeId(monsterUID_);
}

// In a long session the monsters' counter reaches the summons' ids.
int ObjectManager::NextFreeId(int& counter) const {
    while (objects_.Contains(counter)) --counter;
    // Ids run downwards: with the counter at 50 and 50 taken, this returns 49 and leaves 48. The
    // id is not reserved until AddObject is called with it.
    return counter--;
}

void ObjectManager::RemoveObject(int oid) {
    if (UIGame::instance) UIGame::instance->RemoveTextRoot(oid);
    // This copy of the pointer keeps the record alive while the steps below erase it from the
    // maps.
    const Shared<ObjectData> data = GetObject(oid);
    if (!data) return;
    ForgetAsTarget(data);

    if (data->nPID == 0) {
        // The server may have declared the object dead while its body is still up, so the state it
        // missed is applied before the body goes.
        if (IsBodyActive(*data) && data->IsDeadOnServer() && !data->isDead()) {
            data->status.cur_hp = 0;
            data->SetGState(data->serverState);
        }
        // Has to come before DestroyBody, or the model would be destroyed along with the node it
        // hangs under.
        PoolModel(*data);
    } else if (const Shared<PlayerData> player = GetPlayer(data->nPID)) {
        if (player == pkWarningPlayer_) SetPkWarningPlayer(nullptr);
        if (UIChat::instance) UIChat::instance->OnRecvRemovePlayer(data->nPID);
        if (UIIngamePkList::instance) UIIngamePkList::instance->RemovePlayer(data->nPID);
        UnregisterPlayer(data->nPID);
    }
    DestroyBody(*data);
    objects_.Remove(oid);
}

void ObjectManager::RemovePlayer(int pid) {
    const Shared<PlayerData> player = GetPlayer(pid);
    if (!player) return;

    // A player can be known without an object, in which case nOID is 0 or finds nothing and just
    // the player's entry is removed.
    if (const Shared<ObjectData> data = player->nOID != 0 ? GetObject(player->nOID) : nullptr) {
        ForgetAsTarget(data);
        DestroyBody(*data);
        objects_.Remove(player->nOID);
    }
    UnregisterPlayer(pid);
}

// The id must be registered, since the record is used without a check; both callers look it up
// first.
void ObjectManager::UnregisterPlayer(int pid) {
    const Shared<PlayerData> player = GetPlayer(pid);
    player->ChangeGuardian(0);
    if (player->gameObject) player->gameObject->Destroy();
    players_.erase(pid);
}

void ObjectManager::ForgetAsTarget(const Shared<ObjectData>& data) const {
    const Ref<CharAnimator> controller = playerObject() ? playerObject()->animator : nullptr;
    if (controller && controller->targetData() == data) controller->SetTargetData(nullptr);
}

void ObjectManager::RemoveObjectAll() {
    for (const int oid : objects_.Keys()) {
        // Without a local player everything goes; otherwise the player's own object stays.
        if (!playerData || oid != playerData->nOID) RemoveObject(oid);
    }
}

void ObjectManager::RemovePlayerAll() {
    // The local player is let go first, so ForgetAsTarget finds no controller to update while the
    // bodies are destroyed. The loop below starts from the first entry each time because
    // RemovePlayer erases it.
    playerUID = 0;
    playerData = nullptr;
    while (!players_.empty()) RemovePlayer(players_.begin()->first);
    SetPkWarningPlayer(nullptr);
}

void ObjectManager::HideObject(int oid) {
    const Shared<ObjectData> data = GetObject(oid);
    if (!data) return;

    if (data->gameObject) {
        // Some objects leave with a show of their own.
        if (const auto exit = data->gameObject->GetInTree<OverrideDisable>()) {
            exit->RunDisable();
        } else {
            data->gameObject->SetActive(false);
        }
    }
    if (IsBodyActive(*data) && data->status.cur_hp >= 1 && !data->isDead()) {
        data->status.cur_hp = 0;
        data->SetGState(data->GState() | CGSF_DEAD);
    }
    // Until the time has run out the record stays in objects_, so GetObject still finds a hidden
    // object.
    secondsToRemoval_.Add(oid, kRemovalDelaySeconds);
}

void ObjectManager::ShowObject(int oid) {
    // An object with no removal pending was not hidden by HideObject and is left alone.
    if (!secondsToRemoval_.Remove(oid)) return;
    const Shared<ObjectData> data = GetObject(oid);
    if (data && data->gameObject) data->gameObject->SetActive(true);
}

void ObjectManager::PoolModel(ObjectData& data) {
    const Ref<Node> model = data.animator ? data.animator->Model() : nullptr;
    // The copy of a player wears its equipment, so its model is of no use to another.
    if (!model || data.bodyFilePath.empty() || data.playerData()) return;

    if (const Ref<CharEvents> events = data.animator->charEvent()) events->ReturnObjectPool();
    // Under the registry's node it outlives the map.
    model->SetActive(false);
    model->SetParent(GetNode());
    // The animator must not hold on to a model that another body may soon take over.
    data.animator->animator = nullptr;
    gameObjectPool_[data.bodyFilePath].push_back({model, Time::Real()});
}

// Hands out the oldest model for the path, or an empty reference if none is pooled. The model
// comes inactive and still under the registry's node, so the caller has to move it and switch it
// on.
Ref<Node> ObjectManager::TakePooledModel(const std::string& path) {
    const auto pool = gameObjectPool_.find(path);
    if (pool == gameObjectPool_.end() || pool->second.empty()) return {};
    const Ref<Node> model = pool->second.front().obj;
    pool->second.pop_front();
    return model;
}

void ObjectManager::ClearObjecrPool() {
    // The pool is emptied before the first model is destroyed, and the loop walks the map that was
    // taken out of it.
    for (const auto& [path, models] : std::exchange(gameObjectPool_, {})) {
        for (const GameObjectInfo& model : models) {
            if (model.obj) model.obj->Destroy();
        }
    }
}

void ObjectManager::SetStringData(const std::vector<XML_String>& rows) {
    // The texts are loaded once; later calls change nothing. Within the rows, the first one with a
    // given index wins.
    if (!textData_.empty()) return;
    for (const XML_String& row : rows) textData_.emplace(row.index, row.path);
}

std::string ObjectManager::getText(int index) const {
    const auto found = textData_.find(index);
    if (found == textData_.end()) return "none";
    // The table spells a line break as a backslash followed by an n, which becomes a real one
    // here. The marker [0] stands for the local player's name and stays in the text while there is
    // no player.
    const std::string text = ReplaceAll(found->second, "\\n", "\n");
    return playerData ? ReplaceAll(text, "[0]", playerData->szName) : text;
}

void ObjectManager::RecvLoadingDoneObjectData(int oid) {
    const Shared<ObjectData> data = GetObject(oid);
    if (!data || !data->animator || data->IsLocalPlayer()) return;

    // Invisibility can be set before there is a body to hide, so it is applied once loading is
    // done. The local player is left out.
    const bool isHidden = data->HasState(CGSF_INVISIBLE_GM);
    if (const Ref<CharEvents> events = data->animator->charEvent()) events->SetHide(isHidden);
    data->ShowCompanions(!isHidden);
}

}  // namespace halcyra
