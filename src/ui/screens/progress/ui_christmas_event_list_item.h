// One mission of the Christmas event: its name, its description with the progress, and the cleared mark.
#pragma once

#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class AchievementData;
class Label;

class UIChristmas_Event_ListItem : public Component {
public:
    static void Describe(Type<UIChristmas_Event_ListItem>& type);

    void SetData(Shared<AchievementData> data, int count);
    // The row's claim button.
    void RequestReward();

    Ref<Label> nameLabel;
    Ref<Label> descLabel;
    Ref<Label> missionLabel;
    Ref<Node> clearObj;
    Shared<AchievementData> userAchieveData;
    int num = 0;
};

}  // namespace halcyra
