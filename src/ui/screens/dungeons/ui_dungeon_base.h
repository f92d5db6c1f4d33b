// The shared part of the entry screens of the dungeons with levels: the level tabs, the monsters of the chosen
// level, the level gate, the reward row and the checks on entering.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;
class UITabBase;
class EntranceCount;
namespace TXGameTable {
struct XML_Respawn_Data;
}

class UIDungeonBase : public TouchEffects<> {
public:
    static void Describe(Type<UIDungeonBase>& type);

    // The monsters of one level, strongest first.
    struct MonsterList {
        int difficulty = 0;
        // The day-of-week and shadow screens key their lists by one more column.
        int key = 0;
        std::vector<int> npcList;
    };

    virtual void Init();
    virtual void InfoSeting(int /*level*/) {}
    // The last step of every entry: leaving a party and closing the windows.
    virtual void EnterDungeon();
    // Enters once no tutorial and no guide reward lies over the screen: a tutorial that points at the entry button
    // passes the tap on, and its reward is told first.
    void EnterWhenUncovered();
    virtual void SetDungeonInfo();

    bool isCheckDead() const;
    // Shows the level message when it is too low.
    bool isCheckLevel() const;
    void ChangeDungeonLevel(const Ref<Node>& tab);
    void ClearList();
    void MonsterListSorting();

    int limitLevel() const { return limitLevel_; }
    void setLimitLevel(int level);

    // The colour markup of a required level against the character's: red above it, green below, white at it.
    static const char* LevelColour(int required);
    // Whether the character has the level; if not, the level message shows.
    static bool PassesLevelGate(int required);

    std::vector<Ref<UITabBase>> LevelBtns;
    Ref<Label> DungeonCountLabel;
    int currLevel = 0;
    Ref<Label> currBattlePower;
    Ref<Label> dungeonBattlePower;
    Ref<Label> levelLabel;
    Ref<Node> ItemIconList;
    int mapID = 0;
    std::vector<MonsterList> monsterList;
    Ref<Label> monsterListLabel;
    int BossNpcID = 0;
    std::vector<Ref<Label>> itemNameArr;

protected:
    void OnShow() override;

    // "던전 입장 ( left / all )".
    void ShowEntries(const EntranceCount& used);
    // The recommended and own battle points, and the level gate, of a level's row.
    void ShowLevelRow(int power, int level);
    // Items by index and count; an index of 0 leaves its slot empty.
    void ShowRewards(const std::vector<std::pair<int, int>>& items);
    // Moves the check from the current tab of the row to the one whose name is its number. False, with no change, for
    // the current tab or a name that is no tab of the row.
    static bool SwitchTab(const std::vector<Ref<UITabBase>>& tabs, int& current, std::string_view name);
    // Lights the level tab chosen when the screen was last open, within the tabs there are.
    void SelectLastLevel();
    // Builds the monster lists of `mapID`, keyed by difficulty and `keyOf(row)`.
    void CollectMonsters(const std::function<int(const TXGameTable::XML_Respawn_Data&)>& keyOf);
    MonsterList* FindList(int difficulty, int key);
    // The text of one list; the boss of the list becomes `BossNpcID`.
    std::string MonsterText(const MonsterList& list);
    // The checks of every entry, with the screen's own between the level and the count; false stops the entry with
    // its message shown.
    bool PassesChecks(const EntranceCount& used);
    virtual bool PassesOwnCheck() { return true; }
    // The mapID of the map row with that file name; unchanged when there is none.
    void UseMap(std::string_view fileName);

private:
    Routine EnterAfterCovers();

    bool isInit_ = false;
    int limitLevel_ = 0;
};

}  // namespace halcyra
