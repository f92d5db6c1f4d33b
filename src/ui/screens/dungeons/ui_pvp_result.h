// The arena result: victory or defeat, the new rank, score and battle point, the gains and the win streak. Its OK
// button leaves the arena map, and the arena window opens again on the next map.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Button;
class Label;
class Sprite;
struct PvpInfo;

class UIPvpResult : public Component {
public:
    static inline Ref<UIPvpResult> instance;
    static void Describe(Type<UIPvpResult>& type);

    // Called before the answer stores the new record, so the status still holds the old one.
    void SetPvpInfo(Shared<PvpInfo> info);
    void OnClickOkBtn();
    void BtnEffectFunc_Blue(Ref<Node> button);

    Ref<Label> TitleLabel, RankLabel, HonorPointLabel, BattlePowerLabel, ChangeRankLabel, ChangeHonorPointLabel;
    Ref<Node> Victories;
    Ref<Sprite> victoriesNumberSpr;
    Ref<Label> changeHeading;

private:
    void OnCreate() override { instance = this; }
    void OnShow() override;
    void OnDestroy() override;

    void ShowResult(const PvpInfo& info);
    void ShowStreak(int streak);

    bool shown_ = false;
};

}  // namespace halcyra
