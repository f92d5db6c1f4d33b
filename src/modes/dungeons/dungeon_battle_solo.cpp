/*
 * Runs a timed duel against a computer-driven copy of another player. DungeonInitStart obtains the
 * opponent's record, directly or through a network request, and both ways meet in
 * OnRecvPlayerInfo_PVP. That starts RunningLoadingMonster, which builds the body, plays an intro
 * or holds the fighters at their marks, and then opens the fight by setting the flags that the
 * base routine and Update wait on. The result is reported when the finish routine ends, when the
 * player dies, or at once when the duel is abandoned.
 */
#include "modes/dungeons/dungeon_battle_solo.h"

#include <array>

#include "characters/ai/monster_ai.h"
#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "data/tables/buff_table.h"
#include "data/tables/char_tables.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "data/util/message_names.h"
#include "data/util/nodes.h"
#include "engine/timeline/timeline.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "ui/hud/panels/ui_time_counter.h"
#include "ui/hud/ui_game.h"
#include "world/object_data.h"
#include "world/object_manager.h"
#include "world/terrain.h"

namespace halcyra {
namespace {

using namespace TXGameTable;

// Ids above this, and the id 0, are used from the record at hand, without asking the server for
// details.
constexpr int kLastPlayerWithoutDummy = 100000000;
constexpr int kPvpRequest = 1;
constexpr float kIntroPause = 2;
constexpr float kBrainSight = 1000;
// These go into the record's orgPos before the body is made. The fight itself opens at
// kOpponentPlace, in world coordinates.
constexpr std::array<int, 3> kOpponentSpawn{499, 2009, 858};
constexpr int kOpponentFacing = 180;
constexpr Vec3 kOwnPlace{49.953f, 20.094f, 45.11f};
constexpr Vec3 kOpponentPlace{49.953f, 20.094f, 85.88f};
constexpr std::string_view kBuffConstant = "gct_pvp_dungeon_buff";
constexpr std::string_view kClassTrack = "_class_";

struct ClassLook {
    std::string_view portrait;
    std::string_view word;
};
// The position in the table is the class number, so the order must not change. The words form part
// of the intro's track names and have to match them letter for letter.
constexpr std::array<ClassLook, 5> kClassLooks{{{"VS_Character_Exil", "exiless"},
                                                {"VS_Character_lan", "lancer"},
                                                {"VS_Character_Edge", "edgewalker"},
                                                {"VS_Character_gun", "gunner"},
                                                {"VS_Character_mys", "mystic"}}};

const ClassLook* LookOf(int byClass) {
    return byClass >= 0 && byClass < static_cast<int>(kClassLooks.size()) ? &kClassLooks[byClass] : nullptr;
}

std::string_view WordOf(int byClass) {
    const ClassLook* look = LookOf(byClass);
    // An unknown class gets a word all the same, so BindIntro can build a track name for it,
    // whereas SetPortrait leaves the sprite as it is.
    return look ? look->word : "gunner";
}

void SetPortrait(const Ref<Sprite>& sprite, const Shared<PlayerData>& player) {
    const ClassLook* look = player ? LookOf(player->charType.byClass) : nullptr;
    if (sprite && look) sprite->SetSprite(look->portrait);
}

Row<XML_Char> BodyRowOf(int byClass) {
    const auto table = GetTable<XML_Char_Table>();
    return table ? FindRow(table->character, &XML_Char::class_type, byClass) : nullptr;
}

Shared<ObjectData> OwnObject() {
    return ObjectManager::instance ? ObjectManager::instance->playerObject() : nullptr;
}

Ref<Node> ModelOf(const Shared<ObjectData>& object) {
    return object && object->animator ? object->animator->Model() : nullptr;
}

// Undoes the reparenting of BindIntro: the model returns under its object's node with its
// transform reset. Until then, moving the object would not move the model.
void TakeBack(const Ref<Node>& model, const Shared<ObjectData>& object) {
    if (!model || !object || !object->gameObject) return;
    model->SetParent(object->gameObject);
    CommonUtil::InitTransform(model);
}

// The fighters stand on the arena's floor, wherever the map has laid it.
void Place(const Shared<ObjectData>& object, Vec3 place) {
    // If no ground is found at the mark, the mark itself is used.
    if (object && object->gameObject) object->gameObject->SetPosition(GroundAt(place).value_or(place));
}

void SetPad(bool isOn) {
    if (const Shared<ObjectData> own = OwnObject(); own && own->animator) own->animator->isUsePad = isOn;
}

bool MapTitleShows() {
    const Ref<UIGame> hud = UIGame::instance;
    // Without a HUD or its title sprite this is false, so a wait on the title ends at once.
    return hud && hud->mapLoadSpr && hud->mapLoadSpr->GetNode().Active();
}

float HpRatio(const ObjectData& object) {
    const int maximum = object.status.max_hp();
    // A maximum of 0 gives 0 instead of a division by zero. 300 of 1200 gives 0.25.
    return maximum > 0 ? static_cast<float>(object.status.cur_hp) / static_cast<float>(maximum) : 0;
}

}  // namespace

HALCYRA_COMPONENT(DungeonBattleSolo);

void DungeonBattleSolo::Describe(Type<DungeonBattleSolo>& type) {
    type.Base<DungeonBase>();
    type.Field("_cinematic", &DungeonBattleSolo::_cinematic).Optional();
    type.Field("titleObject", &DungeonBattleSolo::titleObject).Optional();
    type.Field("playerSpr", &DungeonBattleSolo::playerSpr).Optional();
    type.Field("enemySpr", &DungeonBattleSolo::enemySpr).Optional();
    type.Method("OnRecvPlayerInfo_PVP", &DungeonBattleSolo::OnRecvPlayerInfo_PVP);
    type.Method("RecvLoadingDoneObjectData", &DungeonBattleSolo::RecvLoadingDoneObjectData);
}

// --- Hooks ---

void DungeonBattleSolo::OnCreate() {
    // Registers the node for the two messages that carry the duel forward. OnDestroy removes the
    // same pair, so the bus is not left with a node that has gone.
    CommonUtil::AddSendMSGObject(Messages::RecvLoadingDoneObjectData, &GetNode());
    CommonUtil::AddSendMSGObject(Messages::OnRecvPlayerInfo_PVP, &GetNode());
    DungeonBase::OnCreate();
}

void DungeonBattleSolo::OnStart() {
    isReverseCount = true;
    playTime = kDuelSeconds;
    // The intro stays hidden until both fighters' models have been bound to its tracks.
    if (_cinematic) _cinematic->SetActive(false);
    const Shared<PlayerData> own = LocalPlayer();
    SetPortrait(playerSpr, own);
    SetPortrait(enemySpr, own ? own->battlePlayer : nullptr);
    buffIndexList.clear();
    dungeonType = DUNGEONTYPE::BATTLESOLO;
    // The base starts the dungeon routine, so the clock's direction, its start value and the
    // dungeon type are set before this call.
    DungeonBase::OnStart();
}

void DungeonBattleSolo::OnDestroy() {
    CommonUtil::RemoveSendMSGObject(Messages::RecvLoadingDoneObjectData, &GetNode());
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvPlayerInfo_PVP, &GetNode());
    DungeonBase::OnDestroy();
}

// Differs from the base step in that a dead opponent ends the duel at once, without waiting for
// the body to vanish.
void DungeonBattleSolo::Update() {
    if (!isGameStart_) return;
    if (isGameEnd) {
        isGameStart_ = false;
        StartRoutine("RunningDungeonFinish", RunningDungeonFinish());
        return;
    }
    // RunningLoadingMonster empties the list before filling it, and an empty list would look like
    // a beaten opponent.
    if (!isGameLoading_) {
        const bool anyAlive =
            std::ranges::any_of(monsterList_, [](const Shared<ObjectData>& object) { return !object->isDead(); });
        if (!anyAlive) CheckGameEnd();
    }
    if (!isGameStart_) return;
    if (isReverseCount) {
        playTime -= Time::Delta();
        if (playTime < 0) {
            playTime = 0;
            DungeonTimeOver();
        }
    } else {
        playTime += Time::Delta();
    }
}

// --- The duel ---

void DungeonBattleSolo::CheckGameEnd() {
    isGameEnd = true;
    // The arena buffs go as soon as the duel is decided, not only when the map is left.
    if (const Shared<ObjectData> own = OwnObject()) own->ClearBuff();
}

void DungeonBattleSolo::DungeonInitStart() {
    // Makes RunningGameReady wait. RunningLoadingMonster sets the flag again when the fight opens,
    // and Abandon sets it when there will be none.
    isGameReady_ = false;
    const Shared<PlayerData> own = LocalPlayer();
    const Shared<PlayerData> opponent = own ? own->battlePlayer : nullptr;
    if (!opponent) {
        Abandon();
        return;
    }
    if (opponent->nPID == 0 || opponent->nPID > kLastPlayerWithoutDummy) {
        OnRecvPlayerInfo_PVP(opponent);
    } else {
        // The routine goes on when the reply reaches OnRecvPlayerInfo_PVP through the message bus.
        Network_Send::instance->C2G_PlayerInfo(opponent->szName, kPvpRequest);
    }
}

void DungeonBattleSolo::OnRecvPlayerInfo_PVP(Shared<PlayerData> p) {
    // The record is kept from here on because SendResult takes the opponent's id and grade from
    // it, even if no body can be made.
    _enemyPlayerOrg = std::move(p);
    StartRoutine("RunningLoadingMonster", RunningLoadingMonster());
}

void DungeonBattleSolo::RecvLoadingDoneObjectData(int oID) {
    // The message names any object that has finished loading, and only the opponent's copy is
    // handled here.
    if (oID != kOpponentID || !ObjectManager::instance) return;
    const Shared<ObjectData> object = ObjectManager::instance->GetObject(oID);
    if (!object || !object->gameObject || object->isObject) return;
    // The fight must not begin during the intro. RunningLoadingMonster enables the MonsterAI once
    // both fighters are in place.
    MonsterAI::HoldFor(object, kBrainSight);
}

Routine DungeonBattleSolo::RunningLoadingMonster() {
    isGameLoading_ = true;
    // Clears an opponent left by an earlier call, so that the list holds one copy only.
    RemoveMonsters();
    _enemyPlayer = _enemyPlayerOrg;
    const Shared<ObjectData> enemy = _enemyPlayer ? _enemyPlayer->objectData : nullptr;
    const Row<XML_Char> row = _enemyPlayer ? BodyRowOf(_enemyPlayer->charType.byClass) : nullptr;
    // A missing table or class row leaves the path empty, which the next check treats as having no
    // body.
    const std::string body = row ? row->path : std::string();
    // Without a body there is nothing to fight, and waiting for one would never end.
    if (!enemy || body.empty() || !ObjectManager::instance) {
        LogWarning("The arena opponent has no body: the duel is abandoned");
        Abandon();
        co_return;
    }
    // The copy starts with full health, whatever the record says, since the result compares the
    // shares of health left.
    enemy->status.cur_hp = enemy->status.max_hp();
    enemy->SetGState(0);
    enemy->isMonster = true;
    enemy->charID = kOpponentID;
    // The id has to be set before loading starts, because RecvLoadingDoneObjectData recognises the
    // copy by it.
    enemy->nOID = kOpponentID;
    enemy->orgPos.setPos(kOpponentSpawn[0], kOpponentSpawn[1], kOpponentSpawn[2]);
    enemy->orgPos.setAngle(kOpponentFacing);
    enemy->orgPos.scale = kOne;
    // The record, made from a list, holds no height for the name over the copy's head: it takes its class's, as any
    // player's body does.
    enemy->objHeight = row->dmguiheight;
    // Registration comes before the body is made: the loading message carries only an id, and its
    // handler finds the object through the registry.
    ObjectManager::instance->AddObject(kOpponentID, enemy);
    enemy->MakeGameObject(body);
    monsterList_.push_back(enemy);

    while (std::ranges::any_of(monsterList_, [](const auto& object) { return !object->isLoadingComplete; })) {
        // A failed load is checked for inside the loop, so that a body missing from the content
        // does not leave the player waiting.
        if (enemy->isLoadingFailed()) {
            LogWarning("The arena opponent's body is not in the content: the duel is abandoned");
            RemoveMonsters();
            Abandon();
            co_return;
        }
        co_await NextFrame();
    }

    const Shared<ObjectData> own = OwnObject();
    const Ref<Node> ownModel = ModelOf(own);
    const Ref<Node> enemyModel = ModelOf(enemy);
    if (_cinematic) {
        // The models are bound before the pause, so the real fighters have replaced the
        // placeholders by the time the intro is shown.
        BindIntro(ownModel, enemyModel);
        co_await Seconds(kIntroPause);
        if (titleObject) titleObject->SetActive(false);
        _cinematic->SetActive(true);
        _cinematic->SetTime(0);
        _cinematic->Play();
        while (_cinematic && _cinematic->IsPlaying()) co_await NextFrame();
        // The scene may have gone during the wait, so the reference is tested again.
        if (_cinematic) _cinematic->SetActive(false);
    } else {
        // A scene without an intro of its own opens the duel on the fighters at their marks, held there while the
        // map's title announces the arena; the fight then starts clear of it, as a dungeon's does after its countdown.
        Place(own, kOwnPlace);
        Place(enemy, kOpponentPlace);
        // Takes the pad away so the player cannot walk off the mark; it is given back after the
        // title.
        SetPad(false);
        co_await Seconds(kIntroPause);
        while (MapTitleShows()) co_await NextFrame();
        SetPad(true);
    }
    // The models go back first, so that placing the objects also moves what the player sees.
    TakeBack(ownModel, own);
    TakeBack(enemyModel, enemy);
    Place(own, kOwnPlace);
    Place(enemy, kOpponentPlace);
    if (UIGame::instance) UIGame::instance->Endmapinfo();

    for (const Shared<ObjectData>& object : monsterList_) {
        if (!object->gameObject) continue;
        // The opponent starts to act only now, after both fighters have been placed.
        if (const Ref<MonsterAI> brain = object->gameObject->Get<MonsterAI>()) brain->SetEnabled(true);
    }
    if (UIGame::instance) UIGame::instance->SetAutoBtn(true);
    // These flags change together with no wait between them. The first releases RunningGameReady,
    // the second lets Update run, and the third allows the check for a beaten opponent.
    isGameReady_ = true;
    isGameStart_ = true;
    isGameLoading_ = false;
    ApplyArenaBuffs();
    // The clock is set again just before the HUD count starts, so both begin from the full time.
    playTime = kDuelSeconds;
    if (UITimeCounter::instance) UITimeCounter::instance->StartDungeonCount();
}

void DungeonBattleSolo::BindIntro(const Ref<Node>& ownModel, const Ref<Node>& enemyModel) {
    const Shared<PlayerData> own = LocalPlayer();
    const std::string ownTrack = "Player_class_" + std::string(WordOf(own ? own->charType.byClass : -1));
    // The spelling is part of the name that is compared with the scene's tracks, so changing it
    // here alone would leave the opponent unbound.
    const std::string enemyTrack = "Enermy_class_" + std::string(WordOf(_enemyPlayer->charType.byClass));
    for (TimelineTrack& track : _cinematic->tracks) {
        if (track.name.find(kClassTrack) == std::string::npos) continue;
        const Ref<Node> placeholder = track.target;
        const Ref<Node> model = track.name == ownTrack ? ownModel : track.name == enemyTrack ? enemyModel : nullptr;
        if (model && placeholder) {
            model->SetParent(placeholder->Parent());
            CommonUtil::InitTransform(model);
            track.target = model;
        }
        if (placeholder) placeholder->SetActive(false);
    }
}

// Gives the player the buffs chosen for the arena. Each step of the lookup may fail, and then only
// that buff is skipped.
void DungeonBattleSolo::ApplyArenaBuffs() {
    const Shared<PlayerData> own = LocalPlayer();
    const Shared<ObjectData> object = OwnObject();
    const auto gameData = GetTable<XML_GameData_Table>();
    const auto constant = gameData ? gameData->FindConstant(kBuffConstant) : nullptr;
    const auto buffs = GetTable<XML_Buff_Table>();
    const auto skills = GetTable<XML_Skill_Table>();
    if (!own || !object || !constant || !buffs || !skills) return;
    for (size_t i = 0; i < own->pvpBuffs.size(); ++i) {
        if (own->pvpBuffs[i] != 1) continue;
        // The buff ids sit at every second position of the constant: slot 0 reads value 1, slot 1
        // reads value 3, slot 2 reads value 5.
        const int index = constant->Value(static_cast<int>(2 * i + 1));
        const Row<XML_Buff> buff = buffs->Find(index);
        const Row<XML_Skill> skill = buff ? skills->Find(buff->buff_by_index) : nullptr;
        if (!skill || skill->Levels().empty()) continue;
        // Only the first level of the skill and its first buff effect are used, and they supply
        // the duration and the level.
        const XML_Level_Info& level = skill->Levels().front();
        const auto effects = level.Effects();
        if (!effects || effects->se_buff.empty()) continue;
        const XML_Skill_Effect& entry = effects->se_buff.front();
        object->AddBuff(index, static_cast<float>(entry.buff_time), static_cast<uint8_t>(level.level),
                        BuffSource{.effect = &entry});
        buffIndexList.push_back(index);
    }
}

void DungeonBattleSolo::DungeonFinishEnd() {
    DungeonBase::DungeonFinishEnd();
    // Running out of time is a loss whatever the health. The opponent has been taken out of the
    // registry by then, so this is decided before any comparison.
    if (isTimeout) {
        SendResult(false);
        return;
    }
    const Shared<ObjectData> own = OwnObject();
    if (!_enemyPlayer || !_enemyPlayer->objectData || !own) return;
    if (UITimeCounter::instance) UITimeCounter::instance->StopTime();
    // The player wins only with a strictly larger share of health left: 0.25 against 0 wins, while
    // equal shares lose.
    SendResult(HpRatio(*_enemyPlayer->objectData) < HpRatio(*own));
}

void DungeonBattleSolo::OnRecvPlayerDead() {
    DungeonBase::OnRecvPlayerDead();
    // A death is reported as a loss straight away, without comparing health.
    SendResult(false);
}

// Ends a duel that cannot take place. Setting isGameReady_ lets the waiting start routine finish.
// Since isGameStart_ was never set, Update does not start the finish routine, so the loss is sent
// from here.
void DungeonBattleSolo::Abandon() {
    isGameLoading_ = false;
    isGameReady_ = true;
    isGameEnd = true;
    SendResult(false);
}

void DungeonBattleSolo::SendResult(bool clear) {
    const Shared<PlayerData> own = LocalPlayer();
    // When the duel is abandoned before a record has arrived, the opponent chosen for the battle
    // is reported instead, and with neither, the id and grade are 0.
    const Shared<PlayerData>& opponent = _enemyPlayerOrg ? _enemyPlayerOrg : own ? own->battlePlayer : nullptr;
    const int pid = opponent ? opponent->nPID : 0;
    const int grade = opponent ? static_cast<int>(opponent->grade) : 0;
    const std::array<uint8_t, 5> noBuffs{};
    // The clock runs down, so the time sent is the whole seconds left: 41.7 goes out as 41.
    // Without a player record, five zero bytes take the place of the buff choices.
    Network_Send::instance->C2G_Exit_PVP_Packet(clear, pid, static_cast<int>(playTime), grade,
                                                own ? ByteView(own->pvpBuffs) : ByteView(noBuffs));
}

}  // namespace halcyra
