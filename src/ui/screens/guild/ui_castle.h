// The castle window: the castle's owner, rewards, last ranking and bids, where masters bid guild gold, members of the
// owner and of the best bidders enter the siege, and the owner's master sets the trade tax; with a guide page.
#pragma once

#include <string>
#include <vector>

#include "data/records/guild_data.h"
#include "ui/screens/common/row_list.h"
#include "ui/screens/common/tab_switcher.h"
#include "ui/shell/touch_effects.h"
#include "world/guild/castle_records.h"

namespace halcyra {

class Label;
class Sprite;
namespace TXGameTable {
struct XML_GameData_castle_info;
}

// One bid of the list.
class UICastleListItem : public Component {
public:
    static void Describe(Type<UICastleListItem>& type);

    void SetBidGuildData(const Castle_BidData& data);

    Ref<Sprite> rankicon;
    Ref<Label> rankLabel;
    Ref<Sprite> mark1;
    Ref<Sprite> mark2;
    Ref<Label> gNameLabel;
    Ref<Label> gMasterNameLabel;
    Ref<Label> valueLabel;
};

// One row of the last siege's ranking.
class UICastleRankRow : public Component {
public:
    static void Describe(Type<UICastleRankRow>& type);

    Ref<Label> nameLabel;
    Ref<Label> ScoreLabel;
};

class UICastle : public TouchEffects<> {
public:
    static inline Ref<UICastle> instance;

    static void Describe(Type<UICastle>& type);

    // The rates that the owner may choose, in per cent, one for each rate tab.
    static constexpr int kTaxChoices[] = {0, 1, 3, 5, 10};
    static constexpr int kDefaultBid = 100;
    static constexpr int kMostBid = 10'000;

    // From the guild client state and the castle answers.
    void Refresh(int type);
    void initTaxPage();

    void clickTab(const std::string& name);
    void clickGuideTab(const std::string& name);
    void clickTaxTab(const std::string& name);
    void RequestChangeTax();
    void OpenBidPopup();
    void ClickBidSubBtn(const std::string& name);
    void RequestBid();
    void closeBidPopup();
    void EnterCastle();
    // At once, without the guild state's cool-down.
    void RequestCastleInfo(int castle_id);
    void RequestTaxInfo(int castle_id);

    // Whether the week's window of that name is open at the server's time: "bid" or "entry".
    bool IsWindowOpen(bool isBid) const;

    Tabs tabs;
    int _curTabNum = 0;
    int _cur_Castle_id = 1;
    Shared<CastleData> curCastleData;

    Ref<Label> ownerGuildNameLabel;
    Ref<Node> noOwnerLabel;
    Ref<Sprite> ownerGmark1;
    Ref<Sprite> ownerGmark2;
    // The empty emblems in the owner's place while the castle has none.
    Ref<Node> ownerNoMark;
    Ref<Node> taxNoMark;
    Ref<Label> rewardDiaLabel;
    Ref<Label> rewardGoldLabel;
    Ref<Label> curGuildGoldLabel;
    Ref<Label> curBidGoldLabel;
    // The guild's funds and bid, which a player without a guild has none of: he is told so in their place.
    Ref<Node> fundsFrame;
    Ref<Node> noGuildFundsLabel;
    std::vector<Ref<UICastleRankRow>> rankList;
    Ref<Node> noRankLabel;
    Ref<Node> noBidLabel;
    Ref<Grid> bidListGrid;
    RowList<UICastleListItem> bidList{UI_TYPE::UICASTLE_LISTITEM, bidListGrid};

    Tabs guideTabs;
    int _curGuideTabNum = 0;

    Ref<Label> guildNameLabel;
    Ref<Label> masterNameLabel;
    // In the owner's place while the castle has none, with the master's row hidden.
    Ref<Node> taxNoOwnerLabel;
    Ref<Node> taxMasterRow;
    Ref<Sprite> mark1;
    Ref<Sprite> mark2;
    Ref<Label> curTaxLabel;
    Ref<Label> taxToolTipLabel;
    Ref<Label> baseTaxLabel;
    Tabs taxTabs;
    int _curTaxTabNum = 0;
    int nextTax = 1;

    Ref<Node> bidPopup;
    Ref<Label> countLabel;
    int curCount = kDefaultBid;

private:
    void OnCreate() override;
    void Update() override;

    void SetOwner();
    void SetBidList();
    void SetMoneyLabel();
    void ShowTaxOwner(bool hasOwner);
    void ReflowTaxPage();
    void SetRanking();
    int GuildGold() const;
};

}  // namespace halcyra
