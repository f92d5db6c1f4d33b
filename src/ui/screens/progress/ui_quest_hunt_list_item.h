// One hunting quest of the quest window: the drawn step's target, map, level range, progress and rewards, with the
// walk to the target and the claim.
#pragma once

#include <optional>
#include <string>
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

    // Sets everything the row shows, since rows are reused: a step that has no row shows the template's look and has
    // no target.
    void setData(const Shared<AchievementData>& data);
    // Walks the own character to the step's target, and closes the windows. Without a target nothing happens.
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

private:
    // What the template shows before a step is drawn.
    struct Look {
        std::string title, desc, level, fieldName, progress, field;
        float fill = 0;
    };

    void ShowStepless();
    void ShowField();

    std::optional<Look> template_;
};

}  // namespace halcyra
