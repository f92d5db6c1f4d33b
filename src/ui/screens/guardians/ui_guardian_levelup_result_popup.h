// The result of a guardian's level-up: its icon, the level before and after, its experience and its stats at both.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;

class UiGuardianLevelupResultPopup : public Component {
public:
    static void Describe(Type<UiGuardianLevelupResultPopup>& type);

    void Open(int gdIndex, int currLevel, int nextLevel);
    void OnClickOk();

    Ref<Sprite> icon;
    Ref<Sprite> iconBg;
    Ref<Sprite> levelBar;
    Ref<Label> levelBarLabel;
    Ref<Label> currLevelLabel;
    Ref<Label> nextLevelLabel;
    // Four rows: the stat's name, its value before and after, and the arrow between.
    std::vector<Ref<Label>> statTitles;
    std::vector<Ref<Label>> currValues;
    std::vector<Ref<Label>> nextValues;
    std::vector<Ref<Sprite>> arrows;

protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace halcyra
