/*
 * Plays short shows on top of the game: effects hung on an object, a timed warning and the end of
 * a guild raid. The longer ones are routines that give up control while they wait, so they check
 * afterwards whether the nodes and the player they need are still there. The raid's end runs in a
 * fixed order: ending scene, guild chat, then the result screen.
 */
#include "app/resources/resource_manager.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/util/display_names.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/ui/tween.h"
#include "net/network_send.h"
#include "ui/hud/panels/ui_time_counter.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guild/ui_guild_raid_result.h"
#include "ui/shell/ui_game_menu.h"
#include "world/cut_scene.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

constexpr float kNuclearWarningSeconds = 3;
constexpr int kGuildRaidClearedTexts[] = {20147, 20148};

void TellGuild(const XML_GameData_guild_raid_dungeon_info& raid) {
    for (const int text : kGuildRaidClearedTexts) {
        const std::string line = CommonUtil::GetGuildSystemStr(text, CommonUtil::GetDifficultyText(raid.difficulty));
        ChatManager::instance->RecvChat(CT_GUILD, " ", line, true, false);
    }
}

void OpenRaidResult(Row<XML_GameData_guild_raid_dungeon_info> raid) {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::UIGUILD_RAID_RESULT);
    if (UIGuildRaidResult::instance) {
        UIGuildRaidResult::instance->SetInfo(raid);
    } else {
        // With no result screen to leave through, the request to exit the dungeon is sent straight
        // away.
        Network_Send::instance->C2G_Exit_Dungeon_Packet();
    }
}

}  // namespace

void ObjectManager::ShowEffectTarget(const ObjectData& target, std::string path) {
    // Paths may come with or without the extension: "fire" becomes "fire.prefab", while
    // "fire.prefab" stays as it is.
    if (!Contains(path, ".prefab")) path += ".prefab";
    const Ref<Node> look = ResourceManager::instance->LoadEffect(path);
    if (look && target.gameObject) CommonUtil::InitTransform(Instantiate(look, target.gameObject));
}

void ObjectManager::RunNuclear() {
    // An earlier warning would otherwise switch the new one off too soon: started at 0 and again
    // at 2 seconds, it would vanish at 3 instead of 5.
    nuclearWarning_.Stop();
    nuclearWarning_ = StartRoutine(ShowNuclearWarning());
}

Routine ObjectManager::ShowNuclearWarning() {
    const Ref<Node> warning = UIGame::instance ? UIGame::instance->nuclearMsg : nullptr;
    if (!warning) co_return;
    warning->SetActive(true);
    // The node is used again for every warning, so its tweens have to be set back to their start.
    RestartTweens(warning);
    co_await Seconds(kNuclearWarningSeconds);
    // The node may have been destroyed during the wait.
    if (warning) warning->SetActive(false);
}

void ObjectManager::RunGuildRaidResult(int raidIndex, int bossIndex) {
    StartRoutine(ShowGuildRaidResult(raidIndex, bossIndex));
}

Routine ObjectManager::ShowGuildRaidResult(int raidIndex, int bossIndex) {
    const auto boss = GetTable<XML_Npc_Table>()->Find(bossIndex);
    // A boss without an ending scene goes straight to the result, and the raid count is not
    // started.
    if (boss && !boss->endingScene.empty()) {
        CutScene ending;
        co_await ending.Load({.scene = boss->endingScene, .director = kGuildRaidDirector});
        co_await ending.Watch();
        if (UITimeCounter::instance) UITimeCounter::instance->StartGuildRaidCount();
    }

    const auto raid =
        FindRow(GetTable<XML_GameData_Table>()->GuildRaids(), &XML_GameData_guild_raid_dungeon_info::index, raidIndex);
    if (!raid || !playerData) co_return;
    if (playerData->G_Rank != GR_JOIN_REQUEST) TellGuild(*raid);
    // Checked after the scene, as the player may have changed maps meanwhile; the guild lines
    // appear either way, the result only on the raid's own map.
    if (playerData->nMapID() == raid->map_index) OpenRaidResult(raid);
}

}  // namespace halcyra
