// The entry screen of the gold, experience, day-of-week, equipment, elite and shadow dungeons. One class serves them
// all; what tells them apart is a row of data, which the template chooses with `mode`.
#pragma once

#include <string>
#include <vector>

#include "ui/screens/dungeons/ui_dungeon_base.h"

namespace halcyra {

class Sprite;
class UIDungeonMonster;
struct DungeonEntryMode;

class UIDungeonEntry : public UIDungeonBase {
public:
    // A second row of tabs beside the levels, which keys the monster lists by one more column.
    enum class Variant { None, Weekday, Class };

    static void Describe(Type<UIDungeonEntry>& type);
    void Init() override;
    void EnterDungeon() override;
    void SetDungeonInfo() override;

    // The weekday tabs; only today's weekday can be entered. The tabs count from Monday, the rows from Sunday.
    void ClickDayTab(const Ref<Node>& tab);
    // The class tabs, by the class number as the tab's name; the class is kept for the run.
    void ChangeClass(const std::string& name);
    void BtnEffectTab(const Ref<Node>& tab);

    // The name of the row: "gold", "exp", "equip", "elite", "day" or "shadow".
    std::string mode;

    int todayIndex = 0;
    int currDayIndex = 0;
    std::vector<Ref<UITabBase>> TabArray;
    Ref<Label> dayLabel;
    Ref<Sprite> bossSpr;

    int currClassType = 0;
    std::vector<Ref<UITabBase>> ClassTabs;
    Ref<Sprite> chBgSpr;
    Ref<Label> TitleLabel;

    // Each part below shows where the template has it.
    // The name of the dungeon's map, as the map's own row gives it, so that the screen and the map agree.
    Ref<Label> mapNameLabel;
    Ref<Label> goldLabel;
    Ref<Label> clearGoldLabel;
    Ref<Label> expLabel;
    // What the experience dungeon pays: for each monster, and at most in a run.
    Ref<Label> monsterExpLabel;
    Ref<Label> maxExpLabel;
    Ref<Label> BossNameLabel;
    Ref<Sprite> BossSpr;
    // The monsters of the level as cards, in the order of the list; cards beyond the list are hidden.
    std::vector<Ref<UIDungeonMonster>> monsterCards;

protected:
    bool PassesOwnCheck() override;

private:
    void ShowMapName();
    void ShowMonsters();
    void ShowMonsterCards(const MonsterList& list);
    // The tab of the second row that is chosen, and the key of the monster lists that it stands for.
    int VariantKey() const;
    bool SwitchVariant(std::string_view name);
    void ShowVariant(bool fitPicture);
    void ShowGold();
    void ShowExp();
    void ShowLevelAndRewards();
    void ShowBoss();
    // Null when there is no character.
    const EntranceCount* Entries() const;

    const DungeonEntryMode* row_ = nullptr;
};

}  // namespace halcyra
