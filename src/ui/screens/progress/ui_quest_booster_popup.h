// The popup of the quest booster.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;

// How long the quest booster lasts, and what it doubles.
class UIQuestBoosterPopup : public Component {
public:
    static inline Ref<UIQuestBoosterPopup> instance;
    static void Describe(Type<UIQuestBoosterPopup>& type);

    void Close();

    Ref<Sprite> gauge;
    Ref<Label> timeLabel;
    Ref<Label> valuelabel;

private:
    void OnCreate() override;
    void OnHide() override;
    void Update() override;
};

}  // namespace halcyra
