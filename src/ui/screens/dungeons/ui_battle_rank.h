// The arena window's ranking popup: the top of the arena ranking, with the own row pinned on top as well.
#pragma once

#include "engine/scene/component.h"
#include "ui/screens/common/row_list.h"

namespace halcyra {

class Grid;
class Label;
class PlayerData;
class ScaleTween;
class Sprite;
class UIBattleRankItem;

// Its list code works on RowList, which gets the row type and the list node from the initializer
// of rows.
class UIBattleRank : public Component {
public:
    static constexpr int kShownRanks = 50;
    static void Describe(Type<UIBattleRank>& type);

    // Forwards to the other handler, so both names run the same refresh.
    void OnRecvPvPRankInfo() { OnRecvPvPRank(); }
    void OnRecvPvPRank();
    // Closing deactivates the popup and leaves its fields as they are.
    void OnClickClose() { SetActive(false); }

    Ref<Grid> rankList;
    Ref<ScaleTween> tweenScale;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnDestroy() override;

    // Reads rankList, which has to stay declared above it, as members are built in order of
    // declaration.
    RowList<UIBattleRankItem> rows{UI_TYPE::BATTLERANKITEM, rankList};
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

    // Shared ownership keeps a stored record alive even if the ranking list drops it.
    Shared<PlayerData> player_;
};

}  // namespace halcyra
