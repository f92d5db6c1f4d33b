// One row of the achievement screen: the current step of an achievement, its progress and rewards, and its claim.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/screens/progress/ui_achievement_data.h"

namespace halcyra {

class Grid;
class Label;
class Sprite;
class UIPopupItemIcon;

class UIAchievementListItem : public Component {
public:
    static void Describe(Type<UIAchievementListItem>& type);

    void SetData(const UIAchievementData& data);
    // Asks for the reward; `MsgOff` leaves out the toast, as receiving them all does.
    void OnClickItem(bool MsgOff);
    void ClickReward() { OnClickItem(false); }

    int currCount() const { return currCount_; }
    // Also writes the count and fills the bar.
    void SetCurrCount(int count);

    Ref<Label> titleLabel;
    Ref<Label> descLabel;
    Ref<Label> countLabel;
    Ref<Label> pointLabel;
    Ref<Sprite> progressBar;
    Ref<Sprite> currStatusSpr;
    Ref<Node> completeObj;
    std::vector<Ref<UIPopupItemIcon>> itemIconArr;
    // Holds the icons; the shown ones stand together in it.
    Ref<Grid> rewardGrid;
    int achieveType = 0;
    int maxCount = 0;
    UIAchievementData uiachieveData;

private:
    // The kinds whose count is the player's present state follow it while the row shows.
    void LateUpdate() override;

    int currCount_ = 0;
};

}  // namespace halcyra
