// How map loading tells the server, the quests and the HUD that the player has arrived.

#include "app/halcyra_manager.h"
#include "app/halcyra_manager/map_plan.h"
#include "base/numbers.h"
#include "characters/char_animator.h"
#include "characters/walking.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/spawn_tables.h"
#include "data/util/message_names.h"
#include "engine/navigation/navigation.h"
#include "engine/render/orbit_rig.h"
#include "engine/ui/label.h"
#include "modes/quests/quest_manager.h"
#include "net/network_manager.h"
#include "net/network_send.h"
#include "net/protocol/dungeon_codes.h"
#include "net/world/network_object_pc.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/hud/maps/map_points.h"
#include "ui/hud/maps/ui_rader.h"
#include "ui/hud/panels/ui_time_counter.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_world_map.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"
#include "world/terrain.h"

namespace halcyra {
namespace {

constexpr Color kDangerousMapColor{1, 59 / 255.0f, 59 / 255.0f, 1};
constexpr int kTrainingLevel = 10;
constexpr int kChallengeLevel = 15;
constexpr int kArenaLevel = 40;
constexpr int kFirstTimeDungeonState = 10;
constexpr int kRevivalInTown = 1;

void ResumeMovementReports() {
    const Ref<Node> body = ObjectManager::instance->playerGameObject();
    if (const auto reporter = body ? body->Get<NetworkObjectPC>() : nullptr) reporter->isPause = false;
}

void Refill(CharacterStatus& status) {
    status.cur_hp = status.max_hp();
    status.cur_mp = status.max_mp();
}

void RestoreVitals(PlayerData& player, ObjectData& object) {
    if (!std::exchange(player.isTelRevival, false)) {
        object.SetGState(object.serverState);
        object.status.cur_hp = object.status.real_hp;
        object.status.cur_mp = object.status.real_mp;
    } else if (Network_Send::instance->singleMode()) {
        object.SetGState(object.GState() & ~CGSF_DEAD);
        object.waitState &= ~CGSF_DEAD;
        Refill(object.status);
    } else if (object.IsDeadOnServer()) {
        Network_Send::instance->C2G_Etcp_Revival(kRevivalInTown);
    } else {
        object.SetGState(object.serverState);
        Refill(object.status);
    }
}

bool AnyLeft(std::initializer_list<EntranceCount> counts) {
    return std::ranges::any_of(counts, [](const EntranceCount& count) { return count.Remaining() > 0; });
}

}  // namespace

void HalcyraManager::AnnounceMap(const MapPlan& map) {
    CommonUtil::SendMSG(Messages::OnRecvMapName, map.name);
    if (UIGame::instance) {
        if (UIGame::instance->mapName) UIGame::instance->mapName->SetColor(kDangerousMapColor);
        if (const Shared<ObjectData> object = LocalObject(); object && object->animator) {
            object->animator->isSafeZone = false;
            object->animator->isFreePKZone = false;
        }
    }
    isCombatArea = map.type != "town";
}

void HalcyraManager::WakeInterface(const MapPlan& map) {
    // The radar switches itself off on a solo instance map, and then hears no broadcast; switched on, it sets itself
    // up for the new map, and goes off again if that is one too.
    if (UIGame::instance) {
        if (const Ref<UIRader> radar = UIGame::instance->GetNode().GetInTree<UIRader>(Node::Search::All)) {
            radar->GetNode().SetActive(true);
        }
    }
    CommonUtil::SendMSG(Messages::OnRecvMapInfo);
    if (map.type != "town" && map.type != "outdoor") QuestManager::instance->runningPlayerTask = nullptr;
    QuestManager::instance->resetQuest();
    if (UIGame::instance) UIGame::instance->SetActive(true);
    if (UIGameMenu::instance) UIGameMenu::instance->LoadingComPleteOpenUi();
}

void HalcyraManager::ConfirmTeleport(const MapPlan& map) {
    const Shared<PlayerData> player = LocalPlayer();
    const Shared<ObjectData> object = LocalObject();
    const Ref<CharAnimator> controller = object->animator;
    if (const auto ground = controller ? GroundAt(object->Position()) : std::nullopt) controller->MovePos(*ground);

    Network_Send::instance->SetSingleMode(map.isSinglePlay);
    Network_Send::instance->C2G_Teleport_Packet(1, Truncate(object->orgPos.pos.y * 100), player->channel);
    isTeleport_ = false;
    ResumeMovementReports();
    if (UIWorldMap::instance) UIWorldMap::instance->ClickMap(std::to_string(player->nMapID()));

    ObjectManager::instance->isInstancePlay = map.type == "instance";
    if (ObjectManager::instance->isInstancePlay) player->InitCoolTime();
    RestoreVitals(*player, *object);
    if (controller) controller->isUsePad = true;
}

void HalcyraManager::FinishTownRevivalInPlace(PlayerData& player, ObjectData& object) {
    if (player.isTelRevival) RestoreVitals(player, object);
}

// Marks the menus behind which entries are left today.
void HalcyraManager::MarkMenus() {
    const Ref<UIGame> hud = UIGame::instance;
    if (!hud || !LocalObject()) return;
    const CharacterStatus& status = LocalObject()->status;

    if (status.level >= kTrainingLevel &&
        AnyLeft({status.day_dungeon_entrance_times, status.gold_dungeon_entrance_times,
                 status.exp_dungeon_entrance_times, status.equip_dungeon_entrance_times})) {
        hud->UIMenuNewInfo(UI_TYPE::TRAINING, true, false);
    }
    if (status.level >= kChallengeLevel &&
        AnyLeft({status.infinity_tower_dungeon_entrance_times, status.infinity_honor_dungeon_entrance_times,
                 status.elite_dungeon_entrance_times, status.shadow_dungeon_entrance_times})) {
        hud->UIMenuNewInfo(UI_TYPE::CHALLENGE, true, false);
    }
    if (status.level >= kArenaLevel && AnyLeft({status.pvp_dungeon_entrance_times})) {
        hud->UIMenuNewInfo(UI_TYPE::BATTLE, true, false);
    }
    hud->SkillCheck(false);
    hud->LoadMapLabel({});
}

void HalcyraManager::HandOverControls(const MapPlan& map) {
    if (const Ref<UIGamePad> pad = UIGamePad::instance) {
        pad->MaxZoom = map.cameraDistance;
        pad->MiddleZoom = map.cameraDistance;
        pad->ReleasePad();
    }
    ResumeMovementReports();
    NetworkManager::instance->isPause = false;
    checkStart_ = true;
}

// A load without a teleport row leaves the hero where he stood, under the map's own view, which may look at him from
// another side than the view that he stood under there: where he and a townsperson of the map's rows hide one another
// so, he lands beside that one, as the instant move puts him, and the movement reports tell the server.
void HalcyraManager::StandClearOfTownsfolk() const {
    const Shared<PlayerData> player = LocalPlayer();
    const Shared<ObjectData> object = LocalObject();
    const auto spawns = player ? GetTable<TXGameTable::XML_Respawn_Table>()->FindByMap(player->nMapID()) : nullptr;
    if (!spawns || !object || !object->animator) return;
    // The view that he is to be seen in, which would stand behind him only in the next frame.
    if (mapCamera_) mapCamera_->Settle();
    const Vec3 at = object->Position();
    for (const TXGameTable::XML_Respawn_Npc& row : spawns->resp) {
        const auto npc = GetTable<XML_Npc_Table>()->Find(row.npc);
        const std::optional<Vec2> place = SpawnCentre(row);
        if (!npc || npc->hclass != "npc" || row.isarea != 0 || !place) continue;
        const Vec3 body(place->x, at.y, place->y);
        const float width = FromTenths(static_cast<float>(npc->attack_volume));
        if (!InLineWithBody(body, width, at)) continue;
        // The height of the bar over its head, in hundredths, is that of the body.
        const float tall = static_cast<float>(npc->dmguiheight) * 0.01f;
        object->animator->MovePos(LandingBeside(body, width, tall, &Navigation::Mesh()));
        return;
    }
}

void HalcyraManager::ShowWorldBossPanel() {
    curWorldBossState = LocalPlayer() ? LocalPlayer()->curWorldBossState : 0;
    if (curWorldBossState != 0 && UIGame::instance) UIGame::instance->OpenWorldBossUI();
}

void HalcyraManager::StartTimeDungeonClock() const {
    const int dungeon = curWorldBossState - kFirstTimeDungeonState;
    if (dungeon >= TDT_01 && dungeon <= TDT_04 && UITimeCounter::instance) {
        UITimeCounter::instance->StartTimeDungeon(dungeon);
    }
}

}  // namespace halcyra
