/*
 * Fills the popup that ranks guilds for one raid. SetRaidRankingInfo looks up the raid's ranking
 * in GuildManager, sets the labels for the pool and the own guild's place, then builds one row per
 * entry from a UI template. The pool is cut once by ShownPool and handed to the rows, which pass
 * it back to Share for their reward, so both figures rest on the same number. ClearTimeText serves
 * the rows as well.
 */
#include "ui/screens/guild/ui_guild_raid_ranking.h"

#include "app/resources/resource_manager.h"
#include "base/format.h"
#include "data/util/display_names.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "ui/screens/guild/ui_guild_raid_ranking_list_item.h"
#include "world/guild/guild_manager.h"

namespace halcyra {
namespace {

constexpr std::string_view kRowTemplate = "UI/UIItem/UIGuildRaidRankListItem";
constexpr float kShares[] = {0.5f, 0.3f, 0.2f};

// The tens and the hundreds are taken off, as the server pays it out.
int CutTensAndHundreds(int value) {
    // 1234 gives 1234 - 4 - 34 = 1196, and 99 gives -9, which ShownPool turns into 0.
    return value - value % 10 - value % 100;
}

}  // namespace

HALCYRA_COMPONENT(UIGuildRaidRanking);

void UIGuildRaidRanking::Describe(Type<UIGuildRaidRanking>& type) {
    type.Base<UIPopupBase>();
    type.Field("raidLevel", &UIGuildRaidRanking::raidLevel);
    type.Field("accrueDiaLabel", &UIGuildRaidRanking::accrueDiaLabel);
    type.Field("myGuildRank", &UIGuildRaidRanking::myGuildRank);
    type.Field("rankingGrid", &UIGuildRaidRanking::rankingGrid);
    type.Field("noPlaceLabel", &UIGuildRaidRanking::noPlaceLabel);
    type.Field("emptyLabel", &UIGuildRaidRanking::emptyLabel);
    type.Method("OnClickExit", &UIGuildRaidRanking::OnClickExit);
}

void UIGuildRaidRanking::OnDestroy() {
    // Another popup may have taken over the pointer in its OnCreate; only the current holder
    // clears it.
    if (instance == this) instance = nullptr;
}

int UIGuildRaidRanking::ShownPool(int dia) {
    const int pool = CutTensAndHundreds(dia);
    // The limit is tested after the cut: 150 is cut to 100 and stays, 105 is cut to 95 and shows
    // as 0.
    return pool <= 99 ? 0 : pool;
}

// Expects the pool from ShownPool, not the raw diamonds. With a pool of 1196, place 1 gets 598,
// cut to 492. Places outside 1 to 3 get 0.
int UIGuildRaidRanking::Share(int rank, int pool) {
    if (rank < 1 || rank > static_cast<int>(std::size(kShares))) return 0;
    const auto share = static_cast<int>(static_cast<float>(pool) * kShares[rank - 1]);
    return CutTensAndHundreds(share);
}

// Each part below 10 gets a leading zero: 3725 leaves a rest of 125 after the hour and gives
// "01:02:05".
std::string UIGuildRaidRanking::ClearTimeText(int clearTime) {
    const int rest = clearTime % 3600;
    return Format("{0}{1}:{2}{3}:{4}{5}", clearTime <= 35'999 ? "0" : "", clearTime / 3600, rest <= 599 ? "0" : "",
                  rest / 60, clearTime % 60 <= 9 ? "0" : "", clearTime % 60);
}

void UIGuildRaidRanking::SetRaidRankingInfo(int raidIndex) {
    const GuildManager::GuildRankingInfo* ranking = GuildManager::instance->rankingInfoList.Find(raidIndex);
    noPlaceLabel->SetActive(!ranking || ranking->myRank < 1);
    emptyLabel->SetActive(!ranking || ranking->rankingDataList.empty());
    if (!ranking) {
        accrueDiaLabel->SetText("");
        myGuildRank->SetText("");
        rankingGrid->RepositionAndRewind();
        return;
    }
    raidLevel->SetText(CommonUtil::GetDifficultyColorText(raidIndex));
    const int pool = ShownPool(ranking->dia);
    accrueDiaLabel->SetText(CommonUtil::ConvertValueStringFormat(pool));
    myGuildRank->SetText(ranking->myRank >= 1 ? std::to_string(ranking->myRank) + "위" : "");

    // The old rows go before new ones are added, or a second call would stack two rankings in the
    // grid.
    rankingGrid->GetNode().DestroyChildrenNow();
    const Ref<Node> row = ResourceManager::instance->LoadUI(std::string(kRowTemplate));
    // Without the template the loop runs over an empty list, so no copy is made from a null row.
    for (const GuildManager::RankingData& entry :
         row ? ranking->rankingDataList : decltype(ranking->rankingDataList){}) {
        const Ref<Node> copy = Instantiate(row, &rankingGrid->GetNode());
        CommonUtil::InitTransform(copy);
        if (const Ref<UiGuildRaidRankingListItem> item = copy->Get<UiGuildRaidRankingListItem>()) {
            item->SetRankingItem(entry.rank, entry.gid, entry.name, entry.clearTime, pool);
        }
    }
    rankingGrid->RepositionAndRewind();
}

void UIGuildRaidRanking::OnClickExit() {
    SetActive(false);
}

}  // namespace halcyra
