// The screens that hear of the castle and its siege.
#include "net/features/castle_announcements.h"

#include "ui/hud/controls/ui_game_pad.h"
#include "ui/hud/panels/ui_ingame_msg.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/dungeons/ui_dungeon_count.h"
#include "ui/screens/guild/ui_castle.h"
#include "ui/screens/guild/ui_castle_ingame.h"
#include "ui/screens/guild/ui_castle_playing_board.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_non_btn.h"

namespace halcyra::CastleAnnouncements {
namespace {

// How long the box of CastleTaken is given, in seconds.
constexpr float kTakenSeconds = 3;

// The instance can exist while its node is switched off, so both are tested. Score and tower
// health that arrive meanwhile are dropped, not stored here.
bool IsSiegeHudShown() {
    return UICastleIngame::instance && UICastleIngame::instance->GetNode().ActiveSelf();
}

}  // namespace

void CastleMessage(int number) {
    if (UIIngameMsg::instance) UIIngameMsg::instance->openCastleMsg(number);
}

void ObjectDestroyed(const Castle_ObjectData& object) {
    if (UIIngameMsg::instance) UIIngameMsg::instance->addCastleMsg(object);
}

void ObjectsChanged() {
    if (UICastlePlayingBoard::instance) UICastlePlayingBoard::instance->setobjinfo();
}

void ScoreChanged(int gid) {
    if (IsSiegeHudShown()) UICastleIngame::instance->Refresh(gid);
}

void TowerHealthChanged(int health) {
    if (IsSiegeHudShown()) UICastleIngame::instance->updateTowerHp(health);
}

// The tax page is redrawn in either case; an empty notice only leaves out the system message.
void TaxChanged(const std::string& notice) {
    if (UICastle::instance) UICastle::instance->initTaxPage();
    if (!notice.empty() && UIIngameMsg::instance) UIIngameMsg::instance->AddSystemMsg(notice, true);
}

// The window that is open is closed before the result opens. The order matters, as closing
// afterwards could take the result away.
void WarResultOnSiegeMap() {
    if (!UIGameMenu::instance) return;
    UIGameMenu::instance->Close_Window();
    UIGameMenu::instance->OpenMenu(UI_TYPE::UICASTLE_RESULT);
}

void CastleTaken(const std::string& text) {
    UIMessageBox_NonBtn::Open(text, kTakenSeconds);
}

// Auto play and the pad are let go first, and this happens even when there is no menu to open the
// count in.
void DefenceChangedInSiege() {
    if (UIGame::instance) UIGame::instance->SetAutoBtn(false);
    if (UIGamePad::instance) UIGamePad::instance->ReleasePad();
    if (!UIGameMenu::instance) return;
    UIGameMenu::instance->Open(UI_TYPE::WAVE_COUNT);
    // The instance is read only after Open, which may be what creates the screen; read earlier, it
    // could still be null.
    if (UIDungeonCount::instance) UIDungeonCount::instance->PlayCounting();
}

}  // namespace halcyra::CastleAnnouncements
