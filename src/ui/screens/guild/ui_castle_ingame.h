// The HUD of a siege: a score row for each guild at war, the phase with the time left, and the main tower's health.
#pragma once

#include <string>
#include <vector>

#include "base/checked.h"
#include "base/date_time.h"
#include "engine/scene/component.h"
#include "world/guild/castle_records.h"

namespace halcyra {

class Grid;
class Label;
class Sprite;
namespace TXGameTable {
struct XML_GameData_castle_info;
}

// One guild's score on the siege HUD; a row with GID 0 is free.
class WarInfoItem : public Component {
public:
    static void Describe(Type<WarInfoItem>& type);

    void Clear();

    int GID = 0;
    int score = 0;
    Ref<Sprite> icon;
    Ref<Label> GNameLabel;
    Ref<Label> ScoreLabel;
};

class UICastleIngame : public Component {
public:
    static inline Ref<UICastleIngame> instance;
    static void Describe(Type<UICastleIngame>& type);

    static constexpr const char* kAttackMark = "guildwar_mark_atk_01";
    static constexpr const char* kDefenceMark = "guildwar_mark_def_01";
    static constexpr const char* kReadyText = "점령 준비중";
    static constexpr const char* kWarText = "점령 진행중";

    void openUI(int castleID);
    void closeUI();
    // The phase of castle 1 and when it ends.
    void SetEndTime();
    void Refresh(int gid);
    // A guild's first score.
    void Addinfo(const Shared<Castle_War_ScoreData>& score);
    void updateTowerHp(int health);

    Ref<Grid> warinfoGrid;
    std::vector<Ref<WarInfoItem>> warinfoList;
    Ref<Label> timeLabel;
    Ref<Label> stateLabel;
    Ref<Sprite> TowerHpBar;
    int towerMaxHp = 0;
    int curCastleID = 1;
    DateTime endTime;
    Row<TXGameTable::XML_GameData_castle_info> castleInfo;

private:
    void OnCreate() override;
    void Update() override;

    void PutInOrder(const std::vector<Ref<WarInfoItem>>& rows);
    void ClearRows();
    void FillRows();
};

}  // namespace halcyra
