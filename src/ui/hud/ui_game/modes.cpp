// The auto-battle switch, and the layouts that the HUD takes in each mode of play.
#include "characters/char_animator.h"
#include "data/tables/map_tables.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/hud/hud_helpers.h"
#include "ui/hud/panels/ui_time_counter.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guild/ui_castle_ingame.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

// Switches auto-battle, and hides and shows lists of HUD nodes as the player enters and leaves a
// mode of play. Opening the single dungeon, castle or world boss layout hides its lists and
// records the mode in `curUIState`; closing one shows the lists again and sets the state back to
// NONE. The blind overlay cuts across these modes: it leaves `curUIState` alone, and reads it on
// closing to lay out the mode that is still on. The openers can therefore run twice for one visit.
constexpr int kSafeZoneText = 20043;
constexpr int kFirstTimeDungeon = 10;
constexpr int kLastTimeDungeon = 13;

// That map has a panel of its own, and hides more of the HUD.
bool IsInLastTimeDungeon() {
    return LocalPlayer() && LocalPlayer()->curWorldBossState == kLastTimeDungeon;
}

// The party fights a raid together, and its panel is where its members and its actions stand there.
bool IsOnPartyRaidMap() {
    const auto map = LocalPlayer() ? GetTable<TXGameTable::XML_Map_Table>()->Find(LocalPlayer()->nMapID()) : nullptr;
    return map && map->map_sub_type == "mst_raid_dungeon";
}

// Both ends count: states 10 to 13 pass, 9 and 14 do not. State 13 passes here and in
// `IsInLastTimeDungeon`, so the last dungeon gets the time dungeon's mark as well as its own
// panel.
bool IsInTimeDungeon() {
    return LocalPlayer() && LocalPlayer()->curWorldBossState >= kFirstTimeDungeon &&
           LocalPlayer()->curWorldBossState <= kLastTimeDungeon;
}

}  // namespace

void UIGame::DescribeModes(Type<UIGame>& type) {
    type.Field("autoBtnObj", &UIGame::autoBtnObj);
    type.Field("autoOn", &UIGame::autoOn);
    type.Field("guildRaidBtnRoot", &UIGame::guildRaidBtnRoot);
    // Fields marked Optional may be left unset, which is why the castle panel, the second boss
    // panel and the mark's icon and label are tested before use.
    type.Field("ingameCastleUI", &UIGame::ingameCastleUI).Optional();
    type.Field("worldBossUI", &UIGame::worldBossUI);
    type.Field("worldBossUI2", &UIGame::worldBossUI2).Optional();
    type.Field("worldBossMarkIcon", &UIGame::worldBossMarkIcon_).Optional();
    type.Field("worldBossMarkLabel", &UIGame::worldBossMarkLabel_).Optional();
    type.Field("worldBossMarkTime", &UIGame::worldBossMarkTime_).Optional();
    type.Field("blindTexture", &UIGame::blindTexture);
    type.Field("arrTutorialHideUI", &UIGame::arrTutorialHideUI);
    type.Field("arrSingleHideUI", &UIGame::arrSingleHideUI);
    type.Field("castleHideUI", &UIGame::castleHideUI);
    type.Field("worldBossHideUI", &UIGame::worldBossHideUI);
    type.Field("worldBossHideUI2", &UIGame::worldBossHideUI2);
    type.Field("BlinduiObjs", &UIGame::BlinduiObjs);

    type.Method("ClickAutoBtn", &UIGame::ClickAutoBtn);
    type.Method("SingleDungeonStart", &UIGame::SingleDungeonStart);
    type.Method("SingleDungeonEnd", &UIGame::SingleDungeonEnd);
}

// Keeps the controller's flag and the `autoOn` mark in step. In a safe zone a request to switch on
// is not just dropped: it carries on as a request to switch off, so both end up off whatever they
// were before.
void UIGame::SetAutoBtn(bool check) {
    const Ref<CharAnimator> controller = LocalController();
    if (!controller) return;
    if (check && controller->isSafeZone) {
        ChatManager::instance->SendSystemMsg(kSafeZoneText);
        check = false;
    }
    // Follows the safe-zone test, so that a refused request does not get this far.
    if (check) TakeManualControl(*controller);
    controller->SetActiveAuto(check);
    autoOn->SetActive(check);
}

// Toggles by the controller's own state, not by the mark on the button. The controller is tested
// first, so `LocalObject()` is not touched while there is no local character.
void UIGame::ClickAutoBtn() {
    const Ref<CharAnimator> controller = LocalController();
    if (!controller || IsSiegeGettingReady() || LocalObject()->HasBuffState(BSF_TRANSFORMDEBUFF | BSF_CHAOS)) return;
    const bool turnsOn = !controller->isActiveAuto();
    // In a safe zone `SetAutoBtn` will refuse, so the player's target is dropped only when
    // auto-battle is really about to start.
    if (turnsOn && !controller->isSafeZone) controller->SetTargetData(nullptr);
    SetAutoBtn(turnsOn);
}

// Unlike `SetAutoBtn`, this clears the mark even when there is no controller.
void UIGame::ReleaseAutoBtn() {
    const Ref<CharAnimator> controller = LocalController();
    if (controller && controller->isActiveAuto()) controller->SetActiveAuto(false);
    autoOn->SetActive(false);
}

void UIGame::TutorialStart() {
    SetAllActive(arrTutorialHideUI, false);
}

void UIGame::TurorialEnd() {
    SetAllActive(arrTutorialHideUI, true);
}

void UIGame::SingleDungeonStart() {
    SetAllActive(arrSingleHideUI, false);
    if (IsOnPartyRaidMap()) {
        // The whole list has just been hidden, so the party panel is brought back afterwards. It
        // is found by its node name: a renamed node would stay hidden on raid maps.
        for (const Ref<Node>& part : arrSingleHideUI) {
            if (part && part->Name() == "PartyPanel") part->SetActive(true);
        }
    }
    curUIState = UISTATE::SINGLE;
}

void UIGame::SingleDungeonEnd() {
    RestoreFieldLayout();
    if (UITimeCounter::instance) UITimeCounter::instance->CloseCount();
}

// Undoes the castle, single dungeon and world boss layouts alike, whichever was on, so callers
// need not know the mode. It leaves the time counter alone; `SingleDungeonEnd` closes that itself.
void UIGame::RestoreFieldLayout() {
    CloseCastleUI();
    SetAllActive(arrSingleHideUI, true);
    guildRaidBtnRoot->SetActive(false);
    CloseWorldBossUI();
}

void UIGame::OpenCastleUI(int castle_id) {
    // Kept so that `CloseBlindUI` can open the same castle's layout again.
    curcastle_id = castle_id;
    if (ingameCastleUI) ingameCastleUI->openUI(castle_id);
    SetAllActive(castleHideUI, false);
    GuildManager::instance->isPlayingCastle = true;
    GuildManager::instance->SetChangeDefence(true);
    curUIState = UISTATE::CASTLE;
}

void UIGame::CloseCastleUI() {
    if (ingameCastleUI) ingameCastleUI->closeUI();
    SetAllActive(castleHideUI, true);
    GuildManager::instance->isPlayingCastle = false;
    curUIState = UISTATE::NONE;
}

void UIGame::OpenWorldBossUI() {
    const bool isLast = IsInLastTimeDungeon();
    // The time dungeons share the mode with the world bosses' maps; the panel's mark says which of them this is.
    const bool isTimeDungeon = IsInTimeDungeon();
    if (worldBossMarkIcon_) worldBossMarkIcon_->SetSprite(isTimeDungeon ? "hud_time_dungeon" : "hud_world_boss");
    if (worldBossMarkLabel_) worldBossMarkLabel_->SetText(isTimeDungeon ? "타임던전" : "월드 보스");
    // One panel or the other: state 13 takes `worldBossUI2`, while states 10 to 12 and the world
    // bosses' maps take `worldBossUI`.
    worldBossUI->SetActive(!isLast);
    if (worldBossUI2) worldBossUI2->SetActive(isLast);
    SetAllActive(castleHideUI, false);
    SetAllActive(worldBossHideUI, false);
    if (isLast) SetAllActive(worldBossHideUI2, false);
    curUIState = UISTATE::WORLDBOSS;
}

void UIGame::CloseWorldBossUI() {
    worldBossUI->SetActive(false);
    if (worldBossUI2) worldBossUI2->SetActive(false);
    SetAllActive(castleHideUI, true);
    SetAllActive(worldBossHideUI, true);
    // The player may have left the map that hid these already.
    SetAllActive(worldBossHideUI2, true);
    curUIState = UISTATE::NONE;
}

void UIGame::OpenBlindUI() {
    SetAllActive(BlinduiObjs, false);
    blindTexture->SetActive(true);
}

void UIGame::CloseBlindUI() {
    // Comes before the switch, because this list may bring back nodes that the current mode hides.
    // In a single dungeon, for example, `SingleDungeonStart` then hides its own list once more.
    SetAllActive(BlinduiObjs, true);
    blindTexture->SetActive(false);
    switch (curUIState) {
        // A raid or a quest runs its clock in this state, so the clock stays.
        case UISTATE::NONE: RestoreFieldLayout(); break;
        case UISTATE::SINGLE: SingleDungeonStart(); break;
        case UISTATE::CASTLE: OpenCastleUI(curcastle_id); break;
        case UISTATE::WORLDBOSS: OpenWorldBossUI(); break;
        // These two modes have no layout here to put back.
        case UISTATE::RAID:
        case UISTATE::GUILD_RAID: break;
    }
}

}  // namespace halcyra
