// The show for a new level: a circle fills, the number changes, and the class's old and new stats are compared.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;

class UILevelupShow : public Component {
public:
    static inline Ref<UILevelupShow> instance;

    static void Describe(Type<UILevelupShow>& type);

    // From a new level until its show has ended. What would cover the show, a guide or a quest's box, waits meanwhile.
    static bool IsOnOrDue();

    // Over screens left open, which lie above the HUD's dark backdrop.
    void DimScreensBelow();

    // The template's tweens call these three in turn.
    void ShowLevelupText();
    void CloseLevelupText();
    void EndShow();

private:
    void OnCreate() override;
    void Update() override;
    void OnHide() override;
    void OnDestroy() override;

    Routine FillCircle();
    void CentreStats();

    std::vector<Ref<Label>> StatLabels;
    Ref<Node> textObj;
    Ref<Label> LevelLabel;
    Ref<Sprite> circleSpr;
    Ref<Node> effect;
    Ref<Node> screenShade;
};

}  // namespace halcyra
