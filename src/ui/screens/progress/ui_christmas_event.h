// The Christmas page of the reward centre: the event missions, each with a gift box that glows while its reward waits
// and shows the reward once it is received; when every mission is received the page shows its cleared view and the
// boxes twinkle.
#pragma once

#include <vector>

#include "base/checked.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace halcyra {

class AchievementData;
class Grid;
class Label;
class ScaleTween;
class Sprite;
class UIChristmas_Event_ListItem;

class UIChristmas_Event : public Component {
public:
    static inline Ref<UIChristmas_Event> instance;
    static void Describe(Type<UIChristmas_Event>& type);

    // The effects under each box, in child order.
    enum EFFECT_TYPE : int { BOX_TOUCH, GLOW_BLUE, GLOW_BLUE02, GLOW_YELLOW, GLOW_YELLOW02 };

    void SetList(bool refresh);
    void Refresh(int index);
    void FireEffect(int count);

    Ref<Grid> listRoot;
    std::vector<Ref<UIChristmas_Event_ListItem>> event_list;
    std::vector<Ref<Sprite>> itemicon;
    // Under each box, the name of its mission, so that a box tells which row it pays.
    std::vector<Ref<Label>> itemCaptions;
    Ref<ScaleTween> block;
    Ref<Node> normalObj;
    Ref<Node> clearObj;
    bool cleareffect = false;
    Ref<Node> lastEffect;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    // The mission's record, or one that shows it untouched.
    static Shared<AchievementData> RecordOf(int index);
    // From `firstHidden` on, the box's effects are put out before its glow shows.
    void DrawIcon(size_t position, const AchievementData& record, size_t firstHidden);
    void ShowCleared(bool twinkle);
    void HideIconEffects();
    void LineBoxesUpWithRows();
    Routine TwinkleRoutine();
};

}  // namespace halcyra
