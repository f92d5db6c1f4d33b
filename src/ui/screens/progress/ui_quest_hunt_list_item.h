// One hunting quest of the quest window: the drawn step's target, map, level range, progress and rewards, with the
// walk to the target and the claim.
#pragma once

#include <vector>

#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class AchievementData;
class Label;
class Sprite;
class UIPopupItemIcon;

class UIQuestHuntListItem : public Component {
public:
    static void Describe(Type<UIQuestHuntListItem>& type);

    void setData(const Shared<AchievementData>& data);
    // Walks the own character to the step's target, and closes the windows.
    void gotoQuest();
    void RequestReward();

    Ref<Label> titleLabel;
    Ref<Label> descLabel;
    Ref<Label> levelLabel;
    Ref<Label> fieldNameLabel;
    Ref<Label> progressLabel;
    Ref<Sprite> clearSpr;
    Ref<Sprite> fieldNameBackSpr;
    Ref<Sprite> progressBar;
    Ref<Node> moveBtn;
    Ref<Node> rewardBtn;
    std::vector<Ref<UIPopupItemIcon>> itemiconlist;
    int mapindex = 0;
    int npcid = 0;
    Shared<AchievementData> userAchieveData;
};

}  // namespace halcyra
