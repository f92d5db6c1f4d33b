/*
 * Shows the boss maps of the current period as entrances and sends the player to the one chosen.
 * The server's hour gives step, one of three periods, and RefreshMapinfo gathers that period's map
 * rows into mapinfo and refreshes the parts of the screen from it. One index means the same
 * entrance in mapinfo, the labels, the locks and the buttons, so the order of mapinfo decides
 * where each button leads. Update refreshes the locks on each call but rebuilds the list only when
 * the period changes. Enter checks hour and level for itself, whatever the locks show.
 */
#include "ui/hud/maps/ui_world_boss.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "data/tables/npc_table.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/ui/atlases.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "ui/hud/game_talk_ui.h"
#include "ui/shell/ui_game_menu.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIWorldBoss);

namespace {

constexpr size_t kEntrances = 4;
constexpr int kClosedText = 20215;
constexpr int kWrongLevelText = 20216;

const GameDataInfo& Rules() {
    return HalcyraManager::instance->gameData;
}

int ServerHour() {
    return HalcyraManager::instance->GetServerDateTime().Hour();
}

// Portraits are the talk overlay's.
std::optional<std::string> PortraitAtlas(const std::string& portrait) {
    // The first atlas in the list that holds the portrait wins; when none does, the callers decide
    // what to show.
    for (const std::string& atlas : GameTalkUI::Get().arrAtlas) {
        if (Atlases::instance->Holds(portrait, atlas)) return atlas;
    }
    return std::nullopt;
}

}  // namespace

void UIWorldBoss::Describe(Type<UIWorldBoss>& type) {
    type.Base<TouchEffects<>>();
    type.Field("bossSpr", &UIWorldBoss::bossSpr);
    type.Field("bossNameLabel", &UIWorldBoss::bossNameLabel);
    // The fields marked Optional may be empty, so the code tests them before use.
    type.Field("bossLevelLabel", &UIWorldBoss::bossLevelLabel).Optional();
    type.Field("bossMapLabel", &UIWorldBoss::bossMapLabel).Optional();
    type.Field("labels", &UIWorldBoss::labels);
    type.Field("mapNameLabels", &UIWorldBoss::mapNameLabels);
    type.Field("lockIcons", &UIWorldBoss::lockIcons);
    type.Field("bossIcons", &UIWorldBoss::bossIcons);
    type.Field("bossLabels", &UIWorldBoss::bossLabels);
    type.Field("enterButtons", &UIWorldBoss::enterButtons).Optional();
    type.Field("periodLabel", &UIWorldBoss::periodLabel);
    type.Method("EnterBoss1", &UIWorldBoss::EnterBoss1);
    type.Method("EnterBoss2", &UIWorldBoss::EnterBoss2);
    type.Method("EnterBoss3", &UIWorldBoss::EnterBoss3);
    type.Method("EnterBoss4", &UIWorldBoss::EnterBoss4);
}

// Only the ends divide the day, so the hours before a period opens already belong to it. If the
// first two ended at 12 and 18, hour 11 would be period 1, hour 12 period 2 and hour 18 period 3.
// The screen can thus announce a period that timeCheck does not let anyone enter yet.
int UIWorldBoss::PeriodOf(int hour) {
    if (hour < Rules().world_boss1_end) return 1;
    return hour < Rules().world_boss2_end ? 2 : 3;
}

std::string UIWorldBoss::LevelText(const TXGameTable::XML_Map& map) {
    const std::string min = std::to_string(map.world_boss_min_level);
    const std::string max = std::to_string(map.world_boss_max_level);
    // A bound of 0 stands for no bound, so the text names both levels only when both are set.
    if (map.world_boss_min_level != 0 && map.world_boss_max_level != 0) return "LV " + min + " ~ " + max + " 입장";
    if (map.world_boss_min_level != 0) return "LV " + min + " 이상 입장";
    return "LV " + max + " 이하 입장";
}

void UIWorldBoss::OnCreate() {
    // The period has to be known before the rebuild, which picks the maps by it.
    step = PeriodOf(ServerHour());
    RefreshMapinfo();
}

void UIWorldBoss::Update() {
    // While the screen was being opened it was not yet among the windows that closing closes.
    if (lacksEntrances_ && UIGameMenu::instance) UIGameMenu::instance->Close_Window();
    ShowLocks();
    const int period = PeriodOf(ServerHour());
    // The rebuild goes through the whole map table, so it waits until the period really changes.
    if (period == step) return;
    step = period;
    RefreshMapinfo();
}

void UIWorldBoss::RefreshMapinfo() {
    mapinfo.clear();
    if (const auto maps = GetTable<TXGameTable::XML_Map_Table>()) {
        for (const TXGameTable::XML_Map& map : maps->smap) {
            // A map's world_boss is the number of its period, and 0 marks a map without a boss.
            if (map.world_boss != 0 && map.world_boss == step) mapinfo.emplace_back(&map);
        }
    }
    // The highest minimum level comes first, and equal ones keep the table's order: 10, 40, 20
    // become 40, 20, 10. The front row is also the one whose map and boss the screen features.
    std::ranges::stable_sort(mapinfo, std::greater{}, [](const auto& map) { return map->world_boss_min_level; });
    lacksEntrances_ = mapinfo.size() < kEntrances;
    // The method goes on after this, so the steps below must still cope with a list that is short
    // or empty.
    if (lacksEntrances_ && UIGameMenu::instance) UIGameMenu::instance->Close_Window();
    for (size_t i = 0; i < labels.size() && i < mapinfo.size(); ++i) labels[i]->SetText(LevelText(*mapinfo[i]));
    for (size_t i = 0; i < mapNameLabels.size() && i < mapinfo.size(); ++i) mapNameLabels[i]->SetText(mapinfo[i]->name);
    if (bossMapLabel && !mapinfo.empty()) bossMapLabel->SetText(mapinfo.front()->name);
    ShowLocks();
    ShowPeriod();
    ShowBoss();
    ShowEntranceBosses();
}

void UIWorldBoss::ShowPeriod() {
    if (!periodLabel) return;  // the screen has closed itself
    const GameDataInfo& rules = Rules();
    const auto [start, end] = step == 1   ? std::pair{rules.world_boss1_start, rules.world_boss1_end}
                              : step == 2 ? std::pair{rules.world_boss2_start, rules.world_boss2_end}
                                          : std::pair{rules.world_boss3_start, rules.world_boss3_end};
    // D2 pads the hours to two digits: 9 and 12 read 09:00 ~ 12:00.
    periodLabel->SetText(Format("입장 시간 {0:D2}:00 ~ {1:D2}:00", start, end));
}

// Follows the player's level, which may change while the screen is open.
void UIWorldBoss::ShowLocks() {
    for (size_t i = 0; i < lockIcons.size(); ++i) {
        // An entrance with no map behind it shows no lock; Enter turns it away by its index.
        const bool locked = i < mapinfo.size() && !levelCheck(*mapinfo[i]);
        // Gone once a period without four entrances has closed the screen.
        if (lockIcons[i]) lockIcons[i]->SetActive(locked);
        if (i < enterButtons.size() && enterButtons[i]) enterButtons[i]->SetGrey(locked);
    }
}

void UIWorldBoss::ShowBoss() {
    if (mapinfo.empty()) return;
    const auto npcs = GetTable<TXGameTable::XML_Npc_Table>();
    const auto boss = npcs ? npcs->Find(mapinfo.front()->world_boss_monster) : nullptr;
    if (!boss) return;
    if (boss->portrait.empty()) return bossSpr->SetSprite("");
    const std::optional<std::string> atlas = PortraitAtlas(boss->portrait);
    if (!atlas) return;
    // The atlas is set before the sprite, whose name belongs to it, and the size comes last
    // because it is read from that sprite.
    bossSpr->SetAtlas(*atlas);
    bossSpr->SetSprite(boss->portrait);
    bossSpr->SetSize(bossSpr->SpriteSize());
    bossNameLabel->SetText(boss->name_index);
    if (!bossLevelLabel) return;
    bossLevelLabel->SetText(CommonUtil::LevelText(boss->level));
    // The level and the name stand side by side, centred together.
    if (const Ref<Node> row = bossLevelLabel->GetNode().Parent(); row && row->Get<Widget>())
        row->Get<Widget>()->Reflow();
}

// Each entrance's map names its own boss; an entrance whose boss has no row or portrait shows no picture.
void UIWorldBoss::ShowEntranceBosses() {
    const auto npcs = GetTable<TXGameTable::XML_Npc_Table>();
    // Maps after the fourth have no entrance and are passed over.
    for (size_t i = 0; i < mapinfo.size() && i < kEntrances; ++i) {
        const auto boss = npcs ? npcs->Find(mapinfo[i]->world_boss_monster) : nullptr;
        const std::optional<std::string> atlas = boss ? PortraitAtlas(boss->portrait) : std::nullopt;
        if (i < bossIcons.size() && bossIcons[i]) {
            if (atlas) bossIcons[i]->SetAtlas(*atlas);
            // An atlas is looked for only when the boss has a row, so having one also means that
            // boss can be read here.
            bossIcons[i]->SetSprite(atlas ? boss->portrait : "");
        }
        if (i < bossLabels.size() && bossLabels[i]) {
            bossLabels[i]->SetText(boss ? CommonUtil::LevelText(boss->level) + " " + boss->name_index : "");
        }
    }
}

// Uses the hour of this moment but the period last shown. If that period has ended since the last
// Update, entry is refused rather than granted to a map of the old list.
bool UIWorldBoss::timeCheck() const {
    const GameDataInfo& rules = Rules();
    const int hour = ServerHour();
    // The start hour counts and the end hour does not: 9 to 12 admits 9, 10 and 11. The start must
    // be below the end, so a period cannot run past midnight.
    const auto within = [hour](int start, int end) { return start <= hour && hour < end; };
    switch (step) {
        case 1: return within(rules.world_boss1_start, rules.world_boss1_end);
        case 2: return within(rules.world_boss2_start, rules.world_boss2_end);
        default: return within(rules.world_boss3_start, rules.world_boss3_end);
    }
}

bool UIWorldBoss::levelCheck(const TXGameTable::XML_Map& map) const {
    const int level = MyCharacter::Level();
    // Both bounds are inclusive, and a maximum of 0 means none: 30 and 50 admit levels 30 to 50,
    // while 30 and 0 admit everyone from 30 up.
    return level >= map.world_boss_min_level && (map.world_boss_max_level == 0 || level <= map.world_boss_max_level);
}

void UIWorldBoss::Enter(size_t entrance) {
    // The hour is checked first, so a player of the wrong level who comes at a closed hour is told
    // about the hour.
    if (!timeCheck()) return CommonUtil::OpenWarningMsg(kClosedText);
    // The index is tested before the row is read; one beyond the list ends in the same message as
    // a wrong level.
    if (entrance < mapinfo.size() && levelCheck(*mapinfo[entrance])) return SendTel(mapinfo[entrance]->index);
    CommonUtil::OpenWarningMsg(kWrongLevelText);
}

void UIWorldBoss::SendTel(int mapindex) {
    const auto gameData = GetTable<TXGameTable::XML_GameData_Table>();
    if (!gameData) return;
    for (const auto& teleport : gameData->Teleports()) {
        // The request carries the index of the teleport row, not that of the map. The first row
        // that leads to the map is used, and if there is none, nothing is sent.
        if (teleport.map == mapindex) return Network_Send::instance->C2G_Teleport(teleport.index, true);
    }
}

}  // namespace halcyra
