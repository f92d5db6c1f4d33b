// The popup that hands over a system guide's reward when its tutorial has closed.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;

class UISystemGguideReward : public Component {
public:
    static inline Ref<UISystemGguideReward> instance;
    static void Describe(Type<UISystemGguideReward>& type);

    int systemguideIndex() const { return _systemguideIndex; }
    // Fills the popup.
    void SetSystemguideIndex(int index);
    void Close();
    // A new level's show would play under the popup, or the popup under it: while one is on or due the popup is put
    // away, the HUD back under the show, and it comes back once the show has ended.
    void StandAsideForALevel();

    Ref<Label> nameLabel;
    Ref<Label> countLabel;
    Ref<Label> msgLabel;
    // The picture of the reward's item; optional.
    Ref<Sprite> rewardIcon;

private:
    void OnCreate() override;
    void OnShow() override;
    void Update() override;

    int _systemguideIndex = 0;
};

}  // namespace halcyra
