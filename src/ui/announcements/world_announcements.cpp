// The HUD's side of the session and world answers.
#include "net/network_recv/world_announcements.h"

#include "base/text.h"
#include "data/tables/map_tables.h"
#include "engine/ui/label.h"
#include "ui/hud/controls/ui_game_pad.h"
#include "ui/hud/panels/ui_my_char_status.h"
#include "ui/hud/panels/ui_player_info.h"
#include "ui/hud/panels/ui_time_counter.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/dungeons/ui_raid_searching_btn.h"
#include "ui/screens/social/ui_party_manager.h"
#include "ui/shell/ui_game_menu.h"
#include "world/guild/guild_manager.h"

namespace halcyra::WorldAnnouncements {
namespace {

using TXGameTable::XML_Map;

// Shows again the parts that a dungeon hides whose name holds the word.
void ShowPartsNamed(const UIGame& hud, std::string_view word) {
    for (const Ref<Node>& part : hud.arrSingleHideUI) {
        if (part && Contains(part->Name(), word)) part->SetActive(true);
    }
}

void FitHudToMap(UIGame& hud, const XML_Map& map) {
    const std::string& kind = map.map_sub_type;
    // The HUD is what arriving at the map gives, whatever the last map left: a duel's layout, which its scene leaves
    // for the next map to replace, a siege's or a world boss's panel, the guild raid's buttons.
    hud.RestoreFieldLayout();
    if (kind == "mst_raid_dungeon" || kind == "mst_quest") {
        hud.SingleDungeonStart();
        if (hud.minimapRoot) hud.minimapRoot->SetActive(true);
        if (kind == "mst_quest") ShowPartsNamed(hud, "Quest");
        // The player's map becomes this one only after the HUD has fitted itself to it, so the layout cannot tell
        // the party raid by the player's map yet.
        if (kind == "mst_raid_dungeon") ShowPartsNamed(hud, "PartyPanel");
    } else if (kind == "mst_guild_raid_dungeon") {
        hud.SingleDungeonStart();
        if (hud.guildRaidBtnRoot) hud.guildRaidBtnRoot->SetActive(true);
        if (UITimeCounter::instance) UITimeCounter::instance->StartGuildRaidCount();
    } else if (kind == "mst_castle") {
        hud.OpenCastleUI(GuildManager::kCastleID);
        hud.ReleaseAutoBtn();
    } else if (map.world_boss != 0) {
        hud.OpenWorldBossUI();
    } else {
        hud.SingleDungeonEnd();
    }
}

// A result that sends the player out of an instance leaves the way back in the history with no screen shown; the
// next map load reopens it, so a teleport that loads another map keeps it.
void CloseScreensKeepingTheWayBack(UIGameMenu& menu, bool isSameScene) {
    const bool isWayBack = menu.uilist.empty() && !menu.uiTypeList.empty() && !isSameScene;
    std::vector<UI_TYPE> wayBack = menu.uiTypeList;
    menu.Close_Window();
    if (isWayBack) menu.uiTypeList = std::move(wayBack);
}

}  // namespace

void ExpGained(int amount) {
    if (UIGame::instance) UIGame::instance->AddExpLabel(amount);
}

void LevelChanged() {
    if (UIGame::instance) UIGame::instance->SkillCheck(true);
}

void MenuUnlocked(UI_TYPE menu) {
    if (UIGame::instance) UIGame::instance->UIMenuNewInfo(menu, true, true);
}

void PartyMayChange() {
    if (UIPartyManager::instance) UIPartyManager::instance->OnRecvPartyInfo();
}

void StatusChanged(bool changedPower) {
    if (changedPower) PowerChanged();
    if (UIGamePad::instance) UIGamePad::instance->UpdatePotion();
    if (UIMyCharStatus::instance) UIMyCharStatus::instance->RefreshStatus();
}

void PowerChanged() {
    if (UIPlayerInfo::instance) UIPlayerInfo::instance->OnRecvPlayerPower();
}

void GuardianChanged() {
    if (UIGamePad::instance) UIGamePad::instance->OnRecvChangeGuardian();
}

void SkillRemoved(int skillIndex) {
    if (UIGamePad::instance) UIGamePad::instance->OnRecvSkillInfo(skillIndex);
}

void SkillBookLoaded() {
    if (UIGamePad::instance) UIGamePad::instance->OnRecvSkillSlot();
}

void GmVisibilityChanged(bool isHidden) {
    if (UIGame::instance && UIGame::instance->GmLabel) {
        UIGame::instance->GmLabel->SetText(isHidden ? "GM 투명상태" : "GM 일반상태");
    }
}

void DotTick(int targetOID, int damage) {
    if (UIGame::instance) UIGame::instance->AddText(targetOID, damage, DAMAGETEXTTYPE::DOT, true);
}

void TeleportBegins() {
    if (UIRaidSearchingBtn::instance && UIRaidSearchingBtn::instance->isSearching) {
        UIRaidSearchingBtn::instance->Close();
    }
}

void HudFitsMap(const XML_Map& map, bool isSameScene) {
    const Ref<UIGame> hud = UIGame::instance;
    if (!hud) return;
    FitHudToMap(*hud, map);
    if (!isSameScene) hud->SetAutoBtn(false);
}

void Teleported(const XML_Map& map, bool isSameScene) {
    const Ref<UIGame> hud = UIGame::instance;
    if (hud && isSameScene) hud->LoadMapLabel(&map);
    if (UIGameMenu::instance) CloseScreensKeepingTheWayBack(*UIGameMenu::instance, isSameScene);
    if (hud) hud->ClearText();
}

}  // namespace halcyra::WorldAnnouncements
