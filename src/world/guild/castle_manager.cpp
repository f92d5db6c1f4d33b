/*
 * Brings the siege map in line with the records of `GuildManager` on every frame. `OnStart` works
 * out when the guide plays, and `Update` then runs the guide, the path, the gates and the ready
 * zone in turn. The steps compare the wanted state with the present one, and `isViewGuide`,
 * `isViewHelp` and `castleState` remember what has been done, so that the guide, the help window
 * and the music are not started again on each frame.
 */
#include "world/guild/castle_manager.h"

#include "app/halcyra_manager.h"
#include "app/loading/ui_loading_page.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "engine/timeline/timeline.h"
#include "presentation/sound/sound_manager.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guild/ui_castle_guide.h"
#include "ui/shell/ui_game_menu.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_castle_info;
using TXGameTable::XML_GameData_Table;

// The guide plays from three minutes before the end of the ready phase, for one minute.
constexpr double kGuideStartsBefore = 3;
constexpr double kGuideEndsBefore = 2;

void Show(const Ref<Node>& node, bool shown) {
    // Nodes are switched only on a change, as the steps call this on every frame.
    if (node && node->ActiveSelf() != shown) node->SetActive(shown);
}

// A gate's blocker stands unless its object is known and destroyed.
bool Stands(int objectIndex) {
    const auto gate = GuildManager::instance->GetCastle_cObjDataByType(objectIndex);
    return !gate || gate->destoryed != 1;
}

}  // namespace

HALCYRA_COMPONENT(CastleManager);

void CasleGameObjData::Describe(Type<CasleGameObjData>& type) {
    type.Field("obj", &CasleGameObjData::obj);
    type.Field("obj_index", &CasleGameObjData::obj_index);
}

void CastleManager::Describe(Type<CastleManager>& type) {
    type.Field("door1", &CastleManager::door1);
    type.Field("door2", &CastleManager::door2);
    type.Field("door3", &CastleManager::door3);
    type.Field("ReadyZone", &CastleManager::ReadyZone);
    type.Field("Guide", &CastleManager::Guide);
    type.Field("GuideDirector", &CastleManager::GuideDirector);
    type.Field("attackPathObj", &CastleManager::attackPathObj);
    type.Field("Castle_ID", &CastleManager::Castle_ID);
    type.Field("castleGameObjList", &CastleManager::castleGameObjList);
    type.Method("SkipGuide", &CastleManager::SkipGuide);
}

Vec3 CastleManager::GetCastleObjPos(int index) const {
    for (const CasleGameObjData& entry : castleGameObjList) {
        // An entry whose node is not set is passed over, and the search goes on.
        if (entry.obj_index == index && entry.obj) return entry.obj->LocalPosition();
    }
    return {};
}

void CastleManager::SkipGuide() {
    // Only moves the time. `UpdateGuide` hides the guide and brings the HUD back once it sees that
    // the timeline no longer plays.
    if (GuideDirector) GuideDirector->SetTime(GuideDirector->Duration());
}

// --- Hooks ---

void CastleManager::OnCreate() {
    instance = this;
    Show(Guide, false);
}

void CastleManager::OnStart() {
    if (SoundManager::instance) SoundManager::instance->Stop_BGM();
    const auto table = GetTable<XML_GameData_Table>();
    if (!table || !HalcyraManager::instance) return;
    const auto castle = FindRow(table->Castles(), &XML_GameData_castle_info::castle_id, Castle_ID);
    if (!castle) return;
    // The times are built on the server's current day: if the ready phase ends at 20:30, the guide
    // may start after 20:27 and before 20:28.
    const DateTime base = HalcyraManager::instance->GetServerDateTime()
                              .Date()
                              .AddHours(castle->war_ready_to_hour)
                              .AddMinutes(castle->war_ready_to_min);
    _guideTimeStart = base.AddMinutes(-kGuideStartsBefore);
    _guideTimeEnd = base.AddMinutes(-kGuideEndsBefore);
}

void CastleManager::OnDestroy() {
    // Another manager may have taken the place already, and its reference must not be cleared.
    if (instance == this) instance = nullptr;
    // A map left during the guide gives the HUD back.
    if (hidHud_ && UIGame::instance) UIGame::instance->SetActive(true);
}

void CastleManager::Update() {
    // Nothing moves on behind the loading page, so the guide cannot start unseen.
    if (UILoadingPage::isInstance && UILoadingPage::isInstance->isShow) return;
    if (HalcyraManager::instance) UpdateGuide(HalcyraManager::instance->GetServerDateTime());
    // The guide can do without the guild's records, but the three steps below use the manager
    // unchecked.
    if (!GuildManager::isInstance) return;
    UpdatePath();
    UpdateGates();
    UpdateReadyZone();
}

// --- Steps ---

void CastleManager::UpdateGuide(DateTime now) {
    // The window limits only the start; a guide that runs past its end plays on. `isViewGuide`
    // keeps a skipped guide from starting again inside the window.
    if (!isViewGuide && now > _guideTimeStart && now < _guideTimeEnd && GuideDirector) {
        isViewGuide = true;
        GuideDirector->SetTime(0);
        Show(Guide, true);
        GuideDirector->Play();
    }
    const bool isPlaying = GuideDirector && GuideDirector->IsPlaying();
    // The HUD is switched only as the guide starts and ends, so that screens that hide it keep it hidden.
    if (isPlaying != hidHud_ && UIGame::instance) {
        // Changed together with the HUD: while there is no HUD the flag stays as it was, and the
        // switch is tried again on the next frame.
        hidHud_ = isPlaying;
        UIGame::instance->SetActive(!isPlaying);
    }
    if (!isPlaying) {
        if (now > _guideTimeEnd && !isViewHelp) {
            // Set before the conditions are checked, so there is one attempt: a player who is not
            // in the siege at that moment is not offered the window later.
            isViewHelp = true;
            const bool isInSiege = GuildManager::isInstance && GuildManager::instance->isPlayingCastle;
            if (!UICastleGuide::IsHiddenToday() && isInSiege && UIGameMenu::instance) {
                UIGameMenu::instance->OpenMenu(UI_TYPE::UICASTLE_GUIDE);
            }
        }
        Show(Guide, false);
    }
}

void CastleManager::UpdatePath() {
    const Shared<CastleData>& castle = GuildManager::instance->curCastleData;
    const Shared<PlayerData> player = LocalPlayer();
    if (!castle || !player) return;
    const bool isDefender = castle->Defense_GID == player->GID;
    // The attackers' path is of use until the first door falls; defenders do not see it.
    Show(attackPathObj, !isDefender && !GuildManager::instance->Check_Castle_DoorDestory(CASTLE_OBJECT_TYPE::DOOR));
}

void CastleManager::UpdateGates() {
    Show(door1, Stands(2));
    Show(door2, Stands(3));
    Show(door3, Stands(4));
}

void CastleManager::UpdateReadyZone() {
    const Shared<CastleData> castle = GuildManager::instance->GetCastleData(Castle_ID);
    // `GetCastleData` has sent a request in this case, and the zone stays hidden until the castle
    // is there.
    if (!castle) return Show(ReadyZone, false);
    if (castle->state == CASTLE_STATE_WAR_READY) {
        Show(ReadyZone, true);
        // `castleState` holds the phase whose music was started last, so each track begins once,
        // as its phase is first seen.
        if (castleState != CASTLE_STATE_WAR_READY) {
            castleState = CASTLE_STATE_WAR_READY;
            if (SoundManager::instance) SoundManager::instance->PlaySound_BGM(kReadyMusic, true);
        }
        return;
    }
    if (castle->state == CASTLE_STATE_WAR && castleState != CASTLE_STATE_WAR) {
        castleState = CASTLE_STATE_WAR;
        if (SoundManager::instance) SoundManager::instance->PlaySound_BGM(SoundManager::kMusicOfMap, true);
    }
    // Outside the ready phase the zone comes back for as long as a change of defence is flagged.
    Show(ReadyZone, GuildManager::instance->isChangeDefence());
}

}  // namespace halcyra
