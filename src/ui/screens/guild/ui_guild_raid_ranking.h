// The ranking of one guild raid: the guilds that cleared it with their times, the raid's pool of diamonds with the
// shares of the first three places, and the place of the player's guild.
#pragma once

#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Grid;
class Label;

class UIGuildRaidRanking : public UIPopupBase {
public:
    static inline Ref<UIGuildRaidRanking> instance;

    static void Describe(Type<UIGuildRaidRanking>& type);

    void SetRaidRankingInfo(int raidIndex);
    void OnClickExit();

    // The pool as it is shown: the tens and the hundreds are taken off as the payout does.
    static int ShownPool(int dia);
    // A share of the shown pool for places 1 to 3, cut as the pool is.
    static int Share(int rank, int pool);
    // Hours, minutes and seconds of a clear, every hour counted.
    static std::string ClearTimeText(int clearTime);

    Ref<Label> raidLevel;
    Ref<Label> accrueDiaLabel;
    Ref<Label> myGuildRank;
    Ref<Grid> rankingGrid;
    Ref<Label> noPlaceLabel;  // in place of the own guild's place while it has none
    Ref<Label> emptyLabel;    // while no guild has cleared the raid

private:
    void OnCreate() override { instance = this; }
    void OnDestroy() override;
};

}  // namespace halcyra
