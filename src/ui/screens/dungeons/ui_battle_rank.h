// The arena window's two popups: the top of the arena ranking with the own row pinned on top, and the reward of
// every tier with the claim of the granted one.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Grid;
class Label;
class PlayerData;
class ScaleTween;
class Sprite;
namespace TXGameTable {
struct XML_GameData_pvpv_tier_infoData;
}

class UIBattleRank : public Component {
public:
    static constexpr int kShownRanks = 50;
    static void Describe(Type<UIBattleRank>& type);

    void OnRecvPvPRankInfo() { OnRecvPvPRank(); }
    void OnRecvPvPRank();
    void OnClickClose() { SetActive(false); }

    Ref<Grid> rankList;
    Ref<ScaleTween> tweenScale;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnDestroy() override;
};

class UIBattleRankItem : public Component {
public:
    static void Describe(Type<UIBattleRankItem>& type);

    void SetPlayer(const Shared<PlayerData>& player);

    Ref<Sprite> rankSpr;
    Ref<Label> rankLabel;
    Ref<Sprite> classSpr;
    Ref<Label> nameLabel, guildLabel, powerLabel;
    Ref<Sprite> gradeSpr;
    Ref<Sprite> backSpr;

private:
    void DrawRank(const PlayerData& player);
    void ShowMedal(int rank);

    Shared<PlayerData> player_;
};

class UIBattleReward : public Component {
public:
    static void Describe(Type<UIBattleReward>& type);

    void OnRecvPvPReward();
    void OnClickReward();
    void OnClickClose() { SetActive(false); }

    Ref<Grid> rewardList;
    Ref<Node> rewardBtn;
    Ref<ScaleTween> tweenScale;

private:
    void OnShow() override;
};

class UIBattleRewardItem : public Component {
public:
    static void Describe(Type<UIBattleRewardItem>& type);

    void SetData(const TXGameTable::XML_GameData_pvpv_tier_infoData* data);

    Ref<Label> rankLabel;
    Ref<Sprite> rewardItemSpr1, rewardItemSpr2, rewardItemSpr3;
    Ref<Label> rewardItemLabel1, rewardItemLabel2, rewardItemLabel3;
};

}  // namespace halcyra
