/*
 * Keeps one player and one monster in the object registry under fixed ids and lets them fight in
 * single mode, without a server. LoadPlayer and LoadEnermy replace a character and start making
 * its model; the message that a model is loaded then sets the matching flag, aims the camera,
 * points the two at each other and applies their stats. Equipment and attacks work on the player
 * record that the registry holds, and do nothing until it is ready. Damage messages come back as
 * lines on a label that vanish after a while. OnStart must have run before a character is loaded,
 * as it provides the registry.
 */
#include "tools/viewer/character_tool.h"

#include "characters/char_animator.h"
#include "data/loading/table_manager.h"
#include "data/records/player_data.h"
#include "data/tables/char_tables.h"
#include "data/tables/class_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/util/message_names.h"
#include "data/util/messages.h"
#include "data/util/nodes.h"
#include "engine/render/orbit_rig.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "presentation/camera/free_lock_game_camera.h"
#include "tools/stage/class_attacks.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr std::string_view kPlayerName = "Player";

// In whole degrees about the vertical, as the position record keeps them.
int YawOf(const Node& marker) {
    // The angle is measured from z towards x, so a forward of (0, 0, 1) gives 0. The cast drops
    // the fraction: 89.9 becomes 89.
    const Vec3 forward = marker.Rotation() * kForward;
    return static_cast<int>(glm::degrees(std::atan2(forward.x, forward.z)));
}

// Without a marker the object keeps the position it has.
void PlaceAt(ObjectData& object, const Ref<Node>& marker) {
    if (!marker) return;
    object.orgPos.setPos(marker->Position());
    object.orgPos.setAngle(YawOf(*marker));
}

// An empty result means that the table or the class is missing; LoadPlayer then makes no model.
std::string PathOfClass(int pcClass) {
    const Row<XML_Char_Table> characters = GetTable<XML_Char_Table>();
    if (!characters) return {};
    const Row<XML_Char> row = FindRow(characters->character, &XML_Char::class_type, pcClass);
    return row ? row->path : std::string();
}

}  // namespace

HALCYRA_COMPONENT(CharacterTool);

void CharacterTool::Describe(Type<CharacterTool>& type) {
    type.Field("hitLabel", &CharacterTool::hitLabel);
    type.Field("PlayerPos", &CharacterTool::PlayerPos);
    type.Field("EnermyPos", &CharacterTool::EnermyPos);
    // The two messages are bound by name, so the methods must be described here under the names
    // that the senders use.
    type.Method(Messages::RecvLoadingDoneObjectData.Name(), &CharacterTool::RecvLoadingDoneObjectData);
    type.Method(Messages::OnRecvHitDamage.Name(), &CharacterTool::OnRecvHitDamage);
}

void CharacterTool::OnCreate() {
    _instance = this;
    CommonUtil::AddSendMSGObject(Messages::RecvLoadingDoneObjectData, &GetNode());
}

void CharacterTool::OnDestroy() {
    CommonUtil::RemoveSendMSGObject(Messages::RecvLoadingDoneObjectData, &GetNode());
    // Another viewer may have taken the place since, and its entry must stay.
    if (_instance == this) _instance = nullptr;
}

void CharacterTool::OnStart() {
    // A registry that already exists is used as it is; otherwise one is made below this node.
    if (!ObjectManager::instance) Node::Create("ObjectManager", &GetNode())->Add<ObjectManager>();
    ObjectManager::instance->isSingleMode = true;
    StartRoutine(RunInit());
}

// Builds the record and the object from nothing each time, so no equipment or stats carry over
// from the player before. The class table must be loaded, since the speed is read from it without
// a test.
void CharacterTool::LoadPlayer(const XML_ClassData& player, Row<XML_ClassData_level_Data> level) {
    ObjectManager& registry = *ObjectManager::instance;
    // The id is used again below, so the player who holds it has to go first.
    registry.RemovePlayer(kPlayerID);

    const auto record = MakeShared<PlayerData>();
    record->nPID = kPlayerID;
    record->szName = std::string(kPlayerName);
    record->charType = CharType{
        .byRealm = 0, .byRace = 0, .byGander = 0, .byClass = static_cast<uint8_t>(player.pc_class), .byShape = 0};
    // Reads the class from charType, so it has to follow that assignment.
    GiveNormalAttacks(*record);
    registry.AddPlayer(kPlayerID, record);

    const auto object = MakeShared<ObjectData>();
    object->SetPlayerData(record);
    // Attack, Cast and ItemChange reach the object through the record.
    record->objectData = object;
    record->nOID = kPlayerID;
    object->nOID = kPlayerID;
    object->nPID = kPlayerID;
    object->status.base.max_hp = object->status.cur_hp = kFullHP;
    object->status.level = level ? level->level : 1;
    PlaceAt(*object, PlayerPos);
    object->orgPos.scale = kOne;
    object->szName = std::string(kPlayerName);
    // Registered before the model is made, because the handler of the loading message looks the
    // object up by its id.
    registry.AddObject(kPlayerID, object);

    const std::string path = PathOfClass(player.pc_class);
    object->runSpeed = GetTable<XML_ClassDataTable>()->getMoveSpeed_Base(player.pc_class);
    object->walkSpeed = object->runSpeed;
    object->status.base.attack_speed = kAttackSpeed;

    // Cleared before the model is requested. If the loading message came during that call,
    // clearing afterwards would wipe out the flag it had just set.
    playerLoadingComplete = false;
    if (!path.empty()) object->MakeGameObject(path);
    playerObj = object->gameObject;
    // From here on the attack, item and status methods find this player.
    registry.playerData = record;
}

// Follows the order of LoadPlayer: remove, fill, register, clear the flag, make the model.
Ref<Node> CharacterTool::LoadEnermy(const XML_Npc& npc) {
    ObjectManager& registry = *ObjectManager::instance;
    registry.RemoveObject(kMonsterID);

    const auto monster = MakeShared<ObjectData>();
    monster->status.base.max_hp = monster->status.cur_hp = kFullHP;
    monster->nOID = kMonsterID;
    monster->charID = npc.index;
    monster->szName = npc.name;
    monster->isMonster = true;
    PlaceAt(*monster, EnermyPos);
    // The table holds the scale in percent: 150 becomes 1.5. The conversion to float comes before
    // the division, which would otherwise drop the fraction.
    monster->orgPos.scale = Vec3(static_cast<float>(npc.scale) / 100);
    monster->status.base.attack_speed = kAttackSpeed;
    registry.AddObject(kMonsterID, monster);

    enermyLoadingComplete = false;
    monster->MakeGameObject(npc.path);
    enermyObj = monster->gameObject;
    return enermyObj;
}

// The two models can finish in either order, so each call looks at both characters afresh and does
// what has become possible.
void CharacterTool::RecvLoadingDoneObjectData(int OID) {
    if (OID == kMonsterID) enermyLoadingComplete = true;
    if (OID == kPlayerID) playerLoadingComplete = true;
    const ObjectManager& registry = *ObjectManager::instance;
    const Shared<ObjectData> player = registry.GetObject(kPlayerID);
    const Shared<ObjectData> monster = registry.GetObject(kMonsterID);

    // The camera is optional here. It follows the player's node but looks at a socket inside the
    // first child, the model, if it has one.
    if (player && playerLoadingComplete && FreeLockGameCamera::instance && player->gameObject) {
        FreeLockGameCamera& camera = *FreeLockGameCamera::instance;
        if (camera.freeLookRig) camera.freeLookRig->follow = player->gameObject;
        const Ref<Node> model = player->gameObject->ChildCount() > 0 ? player->gameObject->Child(0) : nullptr;
        if (const Ref<Node> top = model ? CommonUtil::FindChild(model, "TopSocket") : nullptr) camera.SetLookAt(top);
    }
    if (player && monster && playerLoadingComplete && enermyLoadingComplete) PointAtEachOther(player, monster);
    ChangeStatus();
}

void CharacterTool::ResetTarget() {
    const ObjectManager& registry = *ObjectManager::instance;
    const Shared<ObjectData> player = registry.GetObject(kPlayerID);
    const Shared<ObjectData> monster = registry.GetObject(kMonsterID);
    if (!player || !monster) throw Error("the viewer has no player or no monster to point at each other");
    PointAtEachOther(player, monster);
}

// Ignored while the player's model is still loading, so a caller has to wait for
// playerLoadingComplete.
void CharacterTool::ItemChange(const ItemList& itemList) {
    const Shared<PlayerData> player = ObjectManager::instance->playerData;
    if (!playerLoadingComplete || !player || !player->objectData) return;
    player->itemList = {};
    player->activeItemList.clear();
    for (const Shared<ItemData>& item : itemList) {
        // Keyed by UID, so the items of one list need different UIDs.
        player->itemList.Set(item->itemUID, item);
        player->activeItemList.push_back(item);
    }
    // A second loop, because EquipItem is handed the whole list, which has to be complete before
    // the first item is put on.
    for (const Shared<ItemData>& item : player->activeItemList) {
        item->EquipItem(player->objectData->gameObject, player->activeItemList, true, false);
    }
    ChangeStatus();
}

// Either character may be missing; the other is still brought up to date.
void CharacterTool::ChangeStatus() {
    ObjectManager& registry = *ObjectManager::instance;
    if (const Shared<PlayerData> player = registry.playerData; player && player->objectData) {
        ObjectManager::ApplyStatusPlayer(*player);
    }
    if (const Shared<ObjectData> monster = registry.GetObject(kMonsterID)) ObjectManager::ApplyStatusMonster(*monster);
}

// Uses the first attack of the list each time. An empty list, as for a class without normal
// attacks, makes this do nothing.
void CharacterTool::Attack() {
    const Shared<PlayerData> player = ObjectManager::instance->playerData;
    if (!player || !player->objectData || !player->objectData->animator || player->normalAttackList.empty()) return;
    // In single play the registry names the skill whose hits are worked out.
    ObjectManager::instance->hitCheckSkillIndex = player->normalAttackList.front();
    player->objectData->animator->OnAttack(false);
}

void CharacterTool::Cast(int skill) {
    const Shared<PlayerData> player = ObjectManager::instance->playerData;
    if (!player || !player->objectData || !player->objectData->animator) return;
    // Set before the animation starts, so that its hits are counted for this skill. The number is
    // not compared with the skills of the class.
    ObjectManager::instance->hitCheckSkillIndex = skill;
    player->objectData->animator->OnSkill(skill);
}

void CharacterTool::OnRecvHitDamage(int damage) {
    StartRoutine(ShowDamage(damage));
}

// Loads the tables only when the class table is not there yet; a tool that filled the table list
// beforehand passes straight through.
Routine CharacterTool::RunInit() {
    if (!TableManager::tableList->Get<XML_ClassDataTable>()) {
        TableManager::CreateInstance();
        TableManager::instance->StartLoad();
        co_await Until([] { return TableManager::instance->isComplete; });
    }
    isTableLoad = true;
}

// Runs once per hit, so several overlap. The rising number gives each its own key: hits at 0 and
// 0.5 seconds get 0 and 1, and at 1 second key 0 goes while 1 stays.
Routine CharacterTool::ShowDamage(int damage) {
    const int arrival = damageCount++;
    addDamageText[arrival] = std::to_string(damage);
    ShowDamageTexts();
    co_await Seconds(kDamageSeconds);
    addDamageText.erase(arrival);
    ShowDamageTexts();
}

void CharacterTool::ShowDamageTexts() {
    if (!hitLabel) return;
    std::string lines;
    for (const auto& [arrival, text] : addDamageText) lines += text + "\n";
    hitLabel->SetText(lines);
}

void CharacterTool::PointAtEachOther(const Shared<ObjectData>& player, const Shared<ObjectData>& monster) const {
    if (!player->animator || !monster->animator) return;
    player->animator->SetTargetData(monster);
    monster->animator->SetTargetData(player);
    // These are the positions at the time of the call, so after a move the two have to be pointed
    // at each other again.
    if (monster->gameObject) player->animator->targetPos = monster->gameObject->Position();
    if (player->gameObject) monster->animator->targetPos = player->gameObject->Position();
}

}  // namespace halcyra
