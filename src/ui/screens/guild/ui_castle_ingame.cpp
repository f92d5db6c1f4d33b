/*
 * Runs the siege HUD. openUI loads the castle's row and the tower's full health, then sets the
 * phase and fills the score rows; Refresh does the same again without the tower, and Update counts
 * down to the end time that SetEndTime left. Addinfo puts a single new score into a free row and
 * sorts the display. The sorting moves only the scene nodes, so warinfoList keeps its own order
 * throughout.
 */
#include "ui/screens/guild/ui_castle_ingame.h"

#include <algorithm>
#include <climits>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "world/guild/guild_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_castle_info;
using TXGameTable::XML_GameData_castle_object_info;
using TXGameTable::XML_GameData_Table;

constexpr int kMainTowerType = static_cast<int>(CASTLE_OBJECT_TYPE::MAIN_TOWER);

Row<XML_GameData_castle_info> CastleInfo() {
    const auto table = GetTable<XML_GameData_Table>();
    return table ? FindRow(table->Castles(), &XML_GameData_castle_info::castle_id, GuildManager::kCastleID) : nullptr;
}

// Today on the server's clock, at that time.
DateTime TodayAt(int hour, int minute) {
    const DateTime today = HalcyraManager::instance->GetServerDateTime().Date();
    return today.AddHours(hour).AddMinutes(minute);
}

}  // namespace

HALCYRA_COMPONENT(WarInfoItem);
HALCYRA_COMPONENT(UICastleIngame);

void WarInfoItem::Describe(Type<WarInfoItem>& type) {
    type.Field("icon", &WarInfoItem::icon);
    type.Field("GNameLabel", &WarInfoItem::GNameLabel);
    type.Field("ScoreLabel", &WarInfoItem::ScoreLabel);
}

void WarInfoItem::Clear() {
    GID = 0;
    score = 0;
    icon->SetSprite(" ");
    GNameLabel->SetText(" ");
    ScoreLabel->SetText(" ");
}

void UICastleIngame::Describe(Type<UICastleIngame>& type) {
    type.Field("warinfoGrid", &UICastleIngame::warinfoGrid);
    type.Field("warinfoList", &UICastleIngame::warinfoList);
    type.Field("timeLabel", &UICastleIngame::timeLabel);
    type.Field("stateLabel", &UICastleIngame::stateLabel);
    type.Field("TowerHpBar", &UICastleIngame::TowerHpBar);
}

// --- Hooks ---

void UICastleIngame::OnCreate() {
    instance = this;
}

void UICastleIngame::Update() {
    if (!HalcyraManager::instance) return;
    // The countdown uses the server's clock, as the end time does, so a wrong clock on the device
    // does not shift it.
    const TimeSpan left = endTime - HalcyraManager::instance->GetServerDateTime();
    if (left > TimeSpan()) {
        const int64_t seconds = static_cast<int64_t>(left.TotalSeconds());
        // Minutes are not carried into hours: 754 seconds show as "12 : 34", and 3725 seconds as
        // "62 : 05".
        timeLabel->SetText(Format("{0:D2} : {1:D2}", seconds / 60, seconds % 60));
    } else {
        timeLabel->SetText(" ");
        stateLabel->SetText(" ");
    }
}

// --- From the HUD, the guild client state and the castle answers ---

void UICastleIngame::openUI(int castleID) {
    instance = this;
    SetActive(true);
    castleInfo = CastleInfo();
    if (const auto table = GetTable<XML_GameData_Table>()) {
        const auto tower = FindRow(table->CastleObjects(), &XML_GameData_castle_object_info::obj_type, kMainTowerType);
        const auto npcs = GetTable<TXGameTable::XML_Npc_Table>();
        if (tower && npcs) {
            // The tower's full health comes from the NPC that the main tower's row names. If any
            // of these lookups fails, the earlier value stays.
            if (const auto npc = npcs->Find(tower->npc_index)) towerMaxHp = npc->max_hp;
        }
    }
    SetEndTime();
    ClearRows();
    // FillRows looks up the scores by this id, so it must be set first.
    curCastleID = castleID;
    FillRows();
}

void UICastleIngame::closeUI() {
    SetActive(false);
}

void UICastleIngame::SetEndTime() {
    const Shared<CastleData> castle = GuildManager::instance->GetCastleData(GuildManager::kCastleID);
    if (!castle || !castleInfo || !HalcyraManager::instance) return;
    // Only the two war phases set a text and an end time. In any other state both stay as they
    // were, and Update blanks the labels once the end time has passed.
    if (castle->state == CASTLE_STATE_WAR_READY) {
        stateLabel->SetText(kReadyText);
        endTime = TodayAt(castleInfo->war_ready_to_hour, castleInfo->war_ready_to_min);
    } else if (castle->state == CASTLE_STATE_WAR) {
        stateLabel->SetText(kWarText);
        endTime = TodayAt(castleInfo->war_to_hour, castleInfo->war_to_min);
    }
}

void UICastleIngame::Refresh(int /*gid*/) {
    // A hidden HUD skips the update; openUI reads everything afresh when it is shown again.
    if (!ActiveSelf()) return;
    castleInfo = CastleInfo();
    SetEndTime();
    ClearRows();
    FillRows();
}

void UICastleIngame::Addinfo(const Shared<Castle_War_ScoreData>& score) {
    if (!score) return;
    // GID 0 marks a free row, so the first such row is taken. With every row in use the new score
    // is not shown.
    const auto free = std::ranges::find(warinfoList, 0, [](const Ref<WarInfoItem>& row) { return row->GID; });
    if (free != warinfoList.end()) {
        WarInfoItem& row = **free;
        row.GID = score->GID;
        row.GNameLabel->SetText(score->GName);
        row.ScoreLabel->SetText(CommonUtil::ConvertValueStringFormat(score->Score));
        row.score = score->Score;
    }
    // A copy is sorted, highest score first. Rows with 0, 300 and 120 are shown as 300, 120, 0,
    // and the stable sort keeps rows with equal scores in list order.
    std::vector<Ref<WarInfoItem>> ordered = warinfoList;
    std::ranges::stable_sort(ordered, std::greater(), [](const Ref<WarInfoItem>& row) { return row->score; });
    PutInOrder(ordered);
}

void UICastleIngame::updateTowerHp(int health) {
    // Without a known maximum the bar stays empty.
    TowerHpBar->SetFillAmount(towerMaxHp > 0 ? static_cast<float>(health) / static_cast<float>(towerMaxHp) : 0.0f);
}

// --- Steps ---

void UICastleIngame::PutInOrder(const std::vector<Ref<WarInfoItem>>& rows) {
    for (const Ref<WarInfoItem>& row : rows) {
        // Each row's body, the parent of its score label, is sent to the last place in turn. After
        // the loop the bodies therefore stand in the order of the rows given, and the grid can lay
        // them out.
        if (const Ref<Node> body = row->ScoreLabel->GetNode().Parent()) body->SetSiblingIndex(INT_MAX);
    }
    warinfoGrid->Reposition();
}

void UICastleIngame::ClearRows() {
    for (const Ref<WarInfoItem>& row : warinfoList) row->Clear();
}

void UICastleIngame::FillRows() {
    const GuildManager::WarScores scores = GuildManager::instance->Get_CastleWarDataList(curCastleID);
    const Shared<CastleData> castle = GuildManager::instance->GetCastleData(GuildManager::kCastleID);
    // The rows show the list's order, whatever a first score did to them.
    PutInOrder(warinfoList);
    if (scores.empty() || !castle) return;
    // Stops at the shorter of the two lists: extra scores are dropped, and extra rows stay as
    // ClearRows left them.
    for (size_t i = 0; i < scores.size() && i < warinfoList.size(); ++i) {
        WarInfoItem& row = *warinfoList[i];
        const Castle_War_ScoreData& score = *scores[i];
        row.GID = score.GID;
        // The guild whose id is the castle's Defense_GID gets the defence mark, and every other
        // guild the attack mark.
        row.icon->SetSprite(score.GID == castle->Defense_GID ? kDefenceMark : kAttackMark);
        row.GNameLabel->SetText(score.GName);
        row.ScoreLabel->SetText(CommonUtil::ConvertValueStringFormat(score.Score));
        row.score = score.Score;
    }
}

}  // namespace halcyra
