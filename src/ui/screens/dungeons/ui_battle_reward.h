// The arena window's reward popup: the reward of every tier, and the claim of the one that was granted.
#pragma once

#include "engine/scene/component.h"
#include "ui/screens/common/row_list.h"

namespace halcyra {

class Grid;
class Label;
class ScaleTween;
class Sprite;
class UIBattleRewardItem;
namespace TXGameTable {
struct XML_GameData_pvpv_tier_infoData;
}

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

    RowList<UIBattleRewardItem> rows{UI_TYPE::BATTLEREWARDITEM, rewardList};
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
