// One grade of the achievement screen's grade page: its medal, its name and the stats it gives.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;
namespace TXGameTable {
struct XML_GameData_achievement_levelup_info;
}

class UIAchievementGradeItem : public Component {
public:
    static void Describe(Type<UIAchievementGradeItem>& type);

    void SetInfo(const TXGameTable::XML_GameData_achievement_levelup_info& grade);
    // The marker stands on the grades that the player does not hold.
    void ShowMarker();

    Ref<Sprite> gradeIcon;
    Ref<Label> LevelLabel;
    Ref<Label> descLabel;
    Ref<Sprite> activeSpr;
    Ref<Node> reachedMark;
    Ref<Node> lockMark;
    std::vector<Ref<Label>> statusLabelArr;
    int infoLevel = 0;

private:
    void OnShow() override;
};

}  // namespace halcyra
