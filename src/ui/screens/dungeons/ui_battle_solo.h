// The solo arena window: the own record, the offered opponents, the buffs to take into the next duel and the ranking
// and reward popups.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "ui/screens/common/row_list.h"

namespace halcyra {

class DungeonBattleSolo_Player;
class Grid;
class Label;
class UITabBase;

class UIBattleSolo : public Component {
public:
    static constexpr int kBuffBoxes = 5;

    static inline Ref<UIBattleSolo> instance;
    static void Describe(Type<UIBattleSolo>& type);

    void OnRecvPlayerListByPVP();
    void OnRecvPVPInfo();
    void OnClickRefreshList();
    void OnClickRankBtn();
    void OnClickRewardBtn();
    void OnclickBuff(std::string name);

    // Competition ranks of the sorted ranking list, in its order: equal scores share the first one's rank.
    std::vector<int> rankList;
    Ref<Label> classLabel, levelLabel, powerLabel, scoreLabel, recordLabel, rankLabel, straightLabel, dailyLabel,
        enterCountLabel;
    Ref<Label> refreshTimeLabel;
    // The running pair of a rank pass. The ranking popup's rows share it.
    int playerRank = 0;
    int playerScore = 0;
    Ref<Grid> playerList;
    Ref<Node> rankPopup;
    Ref<Node> rewardPopup;
    std::vector<Ref<UITabBase>> BuffCheckBox;
    std::array<int, kBuffBoxes> buffInex{};
    Ref<Label> buffTooltipLabel;
    std::vector<int> prices;
    int totalPrice = 0;
    int currRedDiaCount = 0;
    std::vector<int> LastBuffTooltipIndexList;
    int playerChangeRank = 0;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void Update() override;

    void SetUpBuffBoxes();
    void ShowBuffTooltip(int box);
    void CountCompetitionRanks();

    RowList<DungeonBattleSolo_Player> opponentRows{UI_TYPE::BATTLEPLAYERITEM, playerList};
};

}  // namespace halcyra
