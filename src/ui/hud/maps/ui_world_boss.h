// The world boss's screen: the boss of the hour and its four entrances, each for a range of levels.
#pragma once

#include <vector>

#include "base/checked.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;
class Node;
class Sprite;
class Widget;
namespace TXGameTable {
struct XML_Map;
}

class UIWorldBoss : public TouchEffects<> {
public:
    static void Describe(Type<UIWorldBoss>& type);

    // The boss period of a server hour: 1, 2 or 3.
    static int PeriodOf(int hour);
    // What an entrance says about its levels.
    static std::string LevelText(const TXGameTable::XML_Map& map);

    void EnterBoss1() { Enter(0); }
    void EnterBoss2() { Enter(1); }
    void EnterBoss3() { Enter(2); }
    void EnterBoss4() { Enter(3); }

    int step = 0;
    std::vector<Row<TXGameTable::XML_Map>> mapinfo;  // highest minimum level first

private:
    void OnCreate() override;
    void Update() override;

    void RefreshMapinfo();
    void ShowBoss();
    void ShowPeriod();
    void ShowLocks();
    void ShowEntranceBosses();
    bool timeCheck() const;
    bool levelCheck(const TXGameTable::XML_Map& map) const;
    void Enter(size_t entrance);
    void SendTel(int mapindex);

    Ref<Sprite> bossSpr;
    Ref<Label> bossNameLabel;
    // Beside the boss's name its level, and over its picture the map of the first entrance, whose boss it is.
    Ref<Label> bossLevelLabel;
    Ref<Label> bossMapLabel;
    std::vector<Ref<Label>> labels;
    // Beside each entrance's levels: the map's name, and a lock while the player's level is outside them.
    std::vector<Ref<Label>> mapNameLabels;
    std::vector<Ref<Node>> lockIcons;
    // Each entrance's own boss: its portrait, and its level and name.
    std::vector<Ref<Sprite>> bossIcons;
    std::vector<Ref<Label>> bossLabels;
    // The enter buttons, greyed beside a lock; they still take a tap, which explains the lock.
    std::vector<Ref<Widget>> enterButtons;
    Ref<Label> periodLabel;
    bool lacksEntrances_ = false;
};

}  // namespace halcyra
