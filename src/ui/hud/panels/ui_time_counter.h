// The title, the clock and the exit button of an instanced or timed mode. The modes start and close it themselves.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;
class ObjectBuff;
class QuestTaskBase;
class Sprite;
struct GuildRaidData;

// A clock goes on after the whole HUD was hidden for a talk or a cut scene; only closing the panel ends it.
class UITimeCounter : public Component {
public:
    static inline Ref<UITimeCounter> instance;

    static void Describe(Type<UITimeCounter>& type);

    // A title without a clock.
    void StartQuestCount(const Shared<QuestTaskBase>& taskinfo);
    // Mirrors the running dungeon's own time.
    void StartDungeonCount();
    // Shows what is left of the buff that admits the player to that TIME_DUNGEON_TYPE.
    void StartTimeDungeon(int eType);
    void StartGuildRaidCount();
    // The time begins to run once the map has loaded.
    void StartRaidCount(double totalSecond, int raidIndex);
    // Freezes a dungeon's clock.
    void StopTime() { isStop = true; }
    void CloseCount();

    void ClickDungeonExit();
    void ExitDungeon();
    void ExitQuest();
    void ExitTimeDungeon();

    static std::string getDungenLevelText(int level);

    Ref<Label> dungeonNameLabel;
    Ref<Node> dungeonExitBtnObj;
    Shared<QuestTaskBase> currTask;

private:
    using Clock = void (UITimeCounter::*)();

    void OnCreate() override;
    void Update() override;

    void Open(float y, Clock clock);
    void DungeonCount();
    void TimeDungeonCount();
    void GuildRaidCount();
    void RaidCount();
    void ShowSeconds(double seconds);
    void Ask(const std::string& place, const std::string& exitMethod);

    std::vector<Ref<Sprite>> digits_;  // two each for the hours, minutes and seconds
    Ref<Node> TimerRoot;
    Vec3 titleHome_{0};

    Clock clock_ = nullptr;
    bool isStop = false;
    Shared<ObjectBuff> admission_;
    Shared<GuildRaidData> curRaidData;
    double maxCount = 0;
    std::optional<DateTime> LitmitTime;
};

}  // namespace halcyra
