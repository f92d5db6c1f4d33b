// The challenge hub.
#pragma once

#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;

// Lists the towers and the elite and shadow dungeons with the entries left.
class UIChallenge : public TouchEffects<> {
public:
    static void Describe(Type<UIChallenge>& type);

    void OnRecvDungeonInfo();
    void OpenInfinitytower();
    void OpenFreeFightTower();
    void OpenEliteDungeon();
    void OpenShadowDungeon();

    Ref<Label> infinity_towerLabel;
    Ref<Label> infinity_honorLabel;
    Ref<Label> eliteLabel;
    Ref<Label> shadowLabel;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace halcyra
