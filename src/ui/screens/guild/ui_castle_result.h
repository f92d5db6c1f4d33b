// The end of a siege: the guilds in order of their scores and the guild rewards. Leaving it takes the player off the
// castle's map.
#pragma once

#include <vector>

#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;
class Sprite;

// One guild of the result.
class CastleResultUiData : public Component {
public:
    static void Describe(Type<CastleResultUiData>& type);

    Ref<Label> GNameLabel;
    Ref<Label> ScoreLabel;
    Ref<Sprite> Rank;
    Ref<Sprite> mark1;
    Ref<Sprite> mark2;
    // Shown on the row of the player's own guild, so that it finds its place at a glance: the tag by the name, and
    // the row's own plate.
    Ref<Node> ourGuildMark;
    Ref<Node> ourGuildRow;
};

class UICastleResult : public TouchEffects<> {
public:
    static void Describe(Type<UICastleResult>& type);

    static constexpr int kWonSound = 4032;
    static constexpr int kLostSound = 4037;

    void ClickExit();

    Ref<Label> Reward_GoldLabel;
    Ref<Label> Reward_DiaLabel;
    std::vector<Ref<CastleResultUiData>> rankui;
    Ref<Node> ExitObj;
    float exitTime = 10;
    float curTime = 0;
    bool isClose = false;

private:
    void OnCreate() override;
    void Update() override;
    void OnHide() override;
    void OnDestroy() override;

    // Once, however the screen goes.
    void Leave();
};

}  // namespace halcyra
