/*
 * Runs the castle window: its bid page with owner, ranking and bids, its guide page, and the page
 * where the owning guild sets its tax. The drawing steps read the castle data held by
 * GuildManager; the window asks for fresh data, and Refresh draws again from what is held by then.
 * Buttons check the player's rank, guild and the server's time first, warn with a system text if
 * something is amiss, and otherwise send a request. The bid in curCount and the tax rate in
 * nextTax are only choices until RequestBid and RequestChangeTax send them.
 */
#include "ui/screens/guild/ui_castle.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/numbers.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "ui/shell/ui_game_menu.h"
#include "world/guild/castle_week.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_castle_info;
using TXGameTable::XML_GameData_Table;

// System text numbers, handed to OpenWarningMsg when a button's request is refused.
enum Message : int {
    kNotOwnerMaster = 40003,
    kTaxTooSoon = 40004,
    kNotMaster = 40006,
    kTooLittleGold = 40007,
    kNotOwner = 40008,
    kNotEntryTime = 40009,
    kNotBidTime = 40010,
    kOwnerBids = 40012,
    kTaxInWar = 40013,
    kTooFewMembers = 40017,
    kMayNotEnter = 40029,
};

// The numbers serve as tab places and as the names that clickTab parses. ReflowTaxPage finds the
// tax page by its node name "2", so that name and kTaxPage belong together.
enum Page : int { kBidPage = 0, kGuidePage = 1, kTaxPage = 2 };
// The names of the bid popup's buttons, as ClickBidSubBtn parses them.
enum BidButton : int { kPlus = 0, kMost = 1, kMinus = 2, kLeast = 3 };

constexpr int kBidStep = 100;
constexpr int kFewestMembers = 5;
constexpr int kEntrants = 3;  // the best bids that may enter besides the owner
// The lowest admin type that, in a test configuration, skips the checks of OpenBidPopup and
// EnterCastle.
constexpr int kTestAdmin = 3;

// The table's first castle is the one this window works with. The result is null while the table
// is missing or empty, so callers test it.
Row<XML_GameData_castle_info> CastleRow() {
    const auto table = GetTable<XML_GameData_Table>();
    return table && !table->Castles().empty() ? Row<XML_GameData_castle_info>(&table->Castles().front()) : nullptr;
}

int OwnRank() {
    const Shared<PlayerData> player = LocalPlayer();
    return player ? player->G_Rank : GR_NONE;
}

// 0 means no guild. An unowned castle also has owner 0, so callers test for 0 before they compare
// the two.
int OwnGuildId() {
    const Shared<PlayerData> player = LocalPlayer();
    return player ? player->GID : 0;
}

bool IsTestAdmin() {
    const Shared<PlayerData> player = LocalPlayer();
    return HalcyraManager::instance && HalcyraManager::instance->isTestConfig && player &&
           static_cast<int>(player->adminType) >= kTestAdmin;
}

// Turns all tabs off before one goes on, whichever was active before. A number out of range leaves
// none active.
void SelectByNumber(const Tabs& tabs, int number) {
    for (const Ref<UITabBase>& tab : tabs) tab->NonActive();
    if (InRange(tabs, number)) tabs[static_cast<size_t>(number)]->Active();
}

}  // namespace

HALCYRA_COMPONENT(UICastleListItem);
HALCYRA_COMPONENT(UICastleRankRow);
HALCYRA_COMPONENT(UICastle);

void UICastleListItem::Describe(Type<UICastleListItem>& type) {
    type.Field("rankicon", &UICastleListItem::rankicon);
    type.Field("rankLabel", &UICastleListItem::rankLabel);
    type.Field("mark1", &UICastleListItem::mark1);
    type.Field("mark2", &UICastleListItem::mark2);
    type.Field("gNameLabel", &UICastleListItem::gNameLabel);
    type.Field("gMasterNameLabel", &UICastleListItem::gMasterNameLabel);
    type.Field("valueLabel", &UICastleListItem::valueLabel);
}

void UICastleListItem::SetBidGuildData(const Castle_BidData& data) {
    rankicon->SetSprite(" ");
    rankLabel->SetText(std::to_string(data.Rank));
    GuildManager::SetGuildMark(*mark1, *mark2, data.gMark);
    gNameLabel->SetText(data.gName);
    gMasterNameLabel->SetText(data.gMasterName);
    valueLabel->SetText(CommonUtil::ConvertValueStringFormat(data.guild_Gold));
}

void UICastleRankRow::Describe(Type<UICastleRankRow>& type) {
    type.Field("nameLabel", &UICastleRankRow::nameLabel);
    type.Field("ScoreLabel", &UICastleRankRow::ScoreLabel);
}

void UICastle::Describe(Type<UICastle>& type) {
    type.Base<TouchEffects<>>();
    type.Field("tabs", &UICastle::tabs);
    type.Field("ownerGuildNameLabel", &UICastle::ownerGuildNameLabel);
    type.Field("noOwnerLabel", &UICastle::noOwnerLabel);
    type.Field("ownerGmark1", &UICastle::ownerGmark1);
    type.Field("ownerGmark2", &UICastle::ownerGmark2);
    type.Field("ownerNoMark", &UICastle::ownerNoMark);
    type.Field("taxNoMark", &UICastle::taxNoMark);
    type.Field("rewardDiaLabel", &UICastle::rewardDiaLabel);
    type.Field("rewardGoldLabel", &UICastle::rewardGoldLabel);
    type.Field("curGuildGoldLabel", &UICastle::curGuildGoldLabel);
    type.Field("curBidGoldLabel", &UICastle::curBidGoldLabel);
    type.Field("fundsFrame", &UICastle::fundsFrame);
    type.Field("noGuildFundsLabel", &UICastle::noGuildFundsLabel);
    type.Field("rankList", &UICastle::rankList);
    type.Field("noRankLabel", &UICastle::noRankLabel);
    type.Field("noBidLabel", &UICastle::noBidLabel);
    type.Field("bidListGrid", &UICastle::bidListGrid);
    type.Field("guideTabs", &UICastle::guideTabs);
    type.Field("guildNameLabel", &UICastle::guildNameLabel);
    type.Field("masterNameLabel", &UICastle::masterNameLabel);
    type.Field("taxNoOwnerLabel", &UICastle::taxNoOwnerLabel);
    type.Field("taxMasterRow", &UICastle::taxMasterRow);
    type.Field("mark1", &UICastle::mark1);
    type.Field("mark2", &UICastle::mark2);
    type.Field("curTaxLabel", &UICastle::curTaxLabel);
    type.Field("taxToolTipLabel", &UICastle::taxToolTipLabel);
    type.Field("baseTaxLabel", &UICastle::baseTaxLabel);
    type.Field("taxTabs", &UICastle::taxTabs);
    type.Field("bidPopup", &UICastle::bidPopup);
    type.Field("countLabel", &UICastle::countLabel);
    type.Method("clickTab", &UICastle::clickTab);
    type.Method("clickGuideTab", &UICastle::clickGuideTab);
    type.Method("clickTaxTab", &UICastle::clickTaxTab);
    type.Method("RequestChangeTax", &UICastle::RequestChangeTax);
    type.Method("OpenBidPopup", &UICastle::OpenBidPopup);
    type.Method("ClickBidSubBtn", &UICastle::ClickBidSubBtn);
    type.Method("RequestBid", &UICastle::RequestBid);
    type.Method("closeBidPopup", &UICastle::closeBidPopup);
    type.Method("EnterCastle", &UICastle::EnterCastle);
    type.Method("RequestCastleInfo", &UICastle::RequestCastleInfo);
    type.Method("RequestTaxInfo", &UICastle::RequestTaxInfo);
}

// --- Hooks ---

void UICastle::OnCreate() {
    instance = this;
    // The answer is not waited for: the steps below draw what GuildManager already holds.
    GuildManager::instance->RequestCastleInfo();
    _curTabNum = kBidPage;
    SelectTab(tabs, kBidPage);
    SelectByNumber(guideTabs, 0);
    // Stops at the shorter of the two, so a template with more or fewer tabs than tax choices does
    // no harm; a tab without a "Label" node keeps its look.
    for (size_t i = 0; i < taxTabs.size() && i < std::size(kTaxChoices); ++i) {
        if (const Ref<Label> label = taxTabs[i]->GetNode().FindInTree("Label")->Get<Label>()) {
            label->SetText(std::to_string(kTaxChoices[i]) + "%");
        }
    }
    // Must come before SetMoneyLabel, which looks the castle up by this id.
    if (const auto row = CastleRow()) _cur_Castle_id = row->castle_id;
    bidPopup->SetActive(false);
    // SetRanking and SetOwner draw from curCastleData, so it is filled before them. If no castle
    // data is held yet, it stays as it is, and Refresh fills it later.
    if (GuildManager::instance->CastleDataList.size() == 1)
        curCastleData = GuildManager::instance->CastleDataList.Values()[0];
    SetRanking();
    SetOwner();
    SetBidList();
    SetMoneyLabel();
}

void UICastle::Update() {
    GuildManager::instance->RequestCastleInfo();
}

// --- From the guild client state and the castle answers ---

void UICastle::Refresh(int type) {
    curCastleData = GuildManager::instance->GetCastleData(GuildManager::kCastleID);
    if (curCastleData) {
        SetRanking();
        SetOwner();
    }
    if (type != 0) return;
    SetBidList();
    SetMoneyLabel();
}

// First puts the page into its state without an owner, then fills it from the castle if one is
// held. Both ways out go through ReflowTaxPage, because ShowTaxOwner changes which rows are
// visible.
void UICastle::initTaxPage() {
    for (const Ref<Label>& label : {guildNameLabel, masterNameLabel, taxToolTipLabel}) label->SetText(" ");
    taxToolTipLabel->SetActive(false);
    mark1->SetSprite(" ");
    mark2->SetSprite(" ");
    ShowTaxOwner(false);
    const int baseTax = HalcyraManager::instance ? HalcyraManager::instance->gameData.TradeTax : 0;
    baseTaxLabel->SetText(std::to_string(baseTax) + "%");
    GuildManager::instance->RequestCastleTaxInfo();
    for (const Ref<UITabBase>& tab : taxTabs) tab->NonActive();
    _curTaxTabNum = 0;
    const Shared<CastleData> castle = GuildManager::instance->CastleDataList.Get(_cur_Castle_id);
    if (!castle) return ReflowTaxPage();
    // The rate on show is the one that a change sends until another is tapped, also when it is none of the choices.
    nextTax = castle->taxRate;
    // Lights the tab whose choice equals the castle's rate. If none does, all tabs stay dark while
    // nextTax still holds the castle's rate.
    for (size_t i = 0; i < taxTabs.size() && i < std::size(kTaxChoices); ++i) {
        if (kTaxChoices[i] != castle->taxRate) continue;
        taxTabs[i]->Active();
        _curTaxTabNum = static_cast<int>(i);
        nextTax = kTaxChoices[i];
        break;
    }
    guildNameLabel->SetText(castle->owner_GName);
    masterNameLabel->SetText(castle->owner_GMasterName);
    GuildManager::SetGuildMark(*mark1, *mark2, castle->owner_GMark);
    // A castle counts as owned when its master's name is not empty, the same test that SetOwner
    // makes.
    ShowTaxOwner(!castle->owner_GMasterName.empty());
    curTaxLabel->SetText(std::to_string(baseTax) + "%");
    taxToolTipLabel->SetActive(castle->taxRate > 0);
    if (castle->taxRate > 0) {
        // The castle's rate is added to the base tax in the text only: with a base of 5 and a rate
        // of 10 the label reads "5% + 10%", not 15%. With a rate of 0 just the base is shown.
        curTaxLabel->SetText(std::to_string(baseTax) + "% + [E20203]" + std::to_string(castle->taxRate) + "%[-]");
        taxToolTipLabel->SetText(Format("[F06060]거래시 [E20203]{0}%[-]만큼 세금이 누적됩니다.[-]", castle->taxRate));
    }
    ReflowTaxPage();
}

void UICastle::ReflowTaxPage() {
    // The owner's and the fees' panels close up over the rows that they hide.
    const Ref<Node> pages = GetNode().FindInTree("Pages");
    if (const Ref<Node> page = pages ? pages->Find("2") : nullptr) page->Get<Widget>()->Reflow();
}

// --- Buttons ---

void UICastle::clickTab(const std::string& name) {
    const std::optional<int> next = ParseNumber<int>(name);
    if (!next || *next == _curTabNum) return;
    const Shared<CastleData> castle = GuildManager::instance->CastleDataList.Get(GuildManager::kCastleID);
    // Checked before SwitchTab, so that a refused tap leaves the present page and its tab as they
    // were.
    if (*next == kTaxPage && castle && (castle->state == CASTLE_STATE_WAR_READY || castle->state == CASTLE_STATE_WAR)) {
        return CommonUtil::OpenWarningMsg(kTaxInWar);
    }
    // SwitchTab also moves _curTabNum to the new place, which is why the lines below test
    // _curTabNum and not the parsed number.
    if (!SwitchTab(tabs, _curTabNum, *next)) return;
    if (_curTabNum == kBidPage) SetBidList();
    if (_curTabNum == kGuidePage) {
        SelectByNumber(guideTabs, 0);
        _curGuideTabNum = 0;
    }
    if (_curTabNum == kTaxPage) initTaxPage();
}

void UICastle::clickGuideTab(const std::string& name) {
    SwitchTab(guideTabs, _curGuideTabNum, name);
}

// Only marks the choice and keeps its rate in nextTax; RequestChangeTax sends it.
void UICastle::clickTaxTab(const std::string& name) {
    const std::optional<int> number = ParseNumber<int>(name);
    if (!number || !InRange(taxTabs, *number) || *number >= std::ssize(kTaxChoices)) return;
    SelectByNumber(taxTabs, *number);
    _curTaxTabNum = *number;
    nextTax = kTaxChoices[*number];
}

// The guild is tested before the rank, so a master of another guild is told that the guild does
// not own the castle, not that the rank is too low.
void UICastle::RequestChangeTax() {
    const Shared<CastleData> castle = GuildManager::instance->CastleDataList.Get(_cur_Castle_id);
    if (!castle) return;
    if (castle->owner_GID == 0 || castle->owner_GID != OwnGuildId()) return CommonUtil::OpenWarningMsg(kNotOwner);
    if (OwnRank() != GR_MASTER) return CommonUtil::OpenWarningMsg(kNotOwnerMaster);
    // The end of the waiting time is compared with the server's clock, so the device's own clock
    // has no say. A change is allowed from the very moment the wait ends.
    const DateTime penaltyEnd = CommonUtil::convertServerLongTypeTime(castle->taxPenaltyTime);
    const DateTime now = HalcyraManager::instance->GetServerDateTime();
    if (now >= penaltyEnd) return Network_Send::instance->C2G_Request_Castle_Update_Tax(_cur_Castle_id, nextTax);
    // The wait is shown as hours and minutes with the seconds dropped: 5430 seconds left give "1 :
    // 30".
    const auto left = static_cast<int64_t>((penaltyEnd - now).TotalSeconds());
    CommonUtil::OpenWarningMsg(kTaxTooSoon, Format("{0} : {1}", left / 3600, left % 3600 / 60), false);
}

// Every opening starts again from the smallest bid. Rank, member count, ownership, gold and
// bidding time are tested in this order, and the first that fails decides the warning.
void UICastle::OpenBidPopup() {
    curCount = kDefaultBid;
    if (!IsTestAdmin()) {
        const Shared<PlayerData> player = LocalPlayer();
        const Shared<CastleData> castle = GuildManager::instance->CastleDataList.Get(_cur_Castle_id);
        if (OwnRank() != GR_MASTER) return CommonUtil::OpenWarningMsg(kNotMaster);
        if (!player || !player->guildData || player->guildData->MemberCount < kFewestMembers) {
            return CommonUtil::OpenWarningMsg(kTooFewMembers);
        }
        if (castle && castle->owner_GID != 0 && castle->owner_GID == OwnGuildId()) {
            return CommonUtil::OpenWarningMsg(kOwnerBids);
        }
        // With this much gold the starting bid is covered, so the popup can show it without
        // lowering it.
        if (GuildGold() < kDefaultBid) return CommonUtil::OpenWarningMsg(kTooLittleGold);
        if (!IsWindowOpen(true)) return CommonUtil::OpenWarningMsg(kNotBidTime);
    }
    countLabel->SetText(CommonUtil::ConvertValueStringFormat(curCount));
    bidPopup->SetActive(true);
    UIGameMenu::PushPopup(bidPopup);
}

// Plus and minus move by kBidStep within kDefaultBid and kMostBid; a name that is no known button
// only brings the count back into that range.
void UICastle::ClickBidSubBtn(const std::string& name) {
    switch (ParseNumber<int>(name).value_or(-1)) {
        case kPlus: curCount = std::clamp(curCount + kBidStep, kDefaultBid, kMostBid); break;
        case kMost: curCount = kMostBid; break;
        case kMinus: curCount = std::clamp(curCount - kBidStep, kDefaultBid, kMostBid); break;
        case kLeast: curCount = kDefaultBid; break;
        default: curCount = std::clamp(curCount, kDefaultBid, kMostBid); break;
    }
    // The guild's gold caps the bid last and may take it below kDefaultBid. With 750 gold and a
    // larger kMostBid, the kMost button gives 750, and a guild without gold ends at 0.
    curCount = std::min(curCount, GuildGold());
    countLabel->SetText(CommonUtil::ConvertValueStringFormat(curCount));
}

void UICastle::RequestBid() {
    // The count falls to 0 when there is no guild gold, as for a test admin without a guild who
    // tapped a bid button; such a bid is not sent.
    if (curCount <= 0) return;
    Network_Send::instance->C2G_Request_Castle_Register_Bid(_cur_Castle_id, curCount);
    bidPopup->SetActive(false);
}

void UICastle::closeBidPopup() {
    bidPopup->SetActive(false);
}

// Lets in the owning guild and the guilds of the first kEntrants bids, during the entry window
// only. A test admin skips all of this, and the request is sent even when no castle data is held.
void UICastle::EnterCastle() {
    if (!IsTestAdmin()) {
        if (!IsWindowOpen(false)) return CommonUtil::OpenWarningMsg(kNotEntryTime);
        const Shared<CastleData> castle = GuildManager::instance->CastleDataList.Get(_cur_Castle_id);
        if (!castle) return;
        const int gid = OwnGuildId();
        const bool isOwner = castle->owner_GID != 0 && castle->owner_GID == gid;
        // Goes by the order of BidList, not by the Rank in each entry, so the list has to hold the
        // best bids first. A list of two ends after two, as the minimum keeps the iterator inside
        // it.
        const auto best = castle->BidList.begin() + std::min<std::ptrdiff_t>(std::ssize(castle->BidList), kEntrants);
        const bool isBidder =
            gid != 0 && std::any_of(castle->BidList.begin(), best, [gid](const auto& bid) { return bid.GID == gid; });
        if (!isOwner && !isBidder) return CommonUtil::OpenWarningMsg(kMayNotEnter);
    }
    Network_Send::instance->C2G_Request_Castle_Enter(_cur_Castle_id);
}

void UICastle::RequestCastleInfo(int castle_id) {
    Network_Send::instance->C2G_Request_Castle_Info(castle_id);
}

void UICastle::RequestTaxInfo(int castle_id) {
    Network_Send::instance->C2G_Request_Castle_Cur_Tax(castle_id);
}

// For bids the window runs from the bid's start to its end; for entry it runs from the start of
// the war's preparation to the end of the war, so guilds can gather beforehand. Without the table
// row or the manager it counts as closed.
bool UICastle::IsWindowOpen(bool isBid) const {
    const auto row = CastleRow();
    if (!row || !HalcyraManager::instance) return false;
    const DateTime now = HalcyraManager::instance->GetServerDateTime();
    const int from = isBid ? WeekPosition(row->bid_from_wday, row->bid_from_hour, row->bid_from_min)
                           : WeekPosition(row->war_ready_from_wday, row->war_ready_from_hour, row->war_ready_from_min);
    const int to = isBid ? WeekPosition(row->bid_to_wday, row->bid_to_hour, row->bid_to_min)
                         : WeekPosition(row->war_to_wday, row->war_to_hour, row->war_to_min);
    return IsInWeekWindow(WeekPosition(now), from, to);
}

// --- Steps ---

void UICastle::SetOwner() {
    if (!curCastleData) return;
    const bool hasOwner = !curCastleData->owner_GMasterName.empty();
    ownerGuildNameLabel->SetActive(hasOwner);
    noOwnerLabel->SetActive(!hasOwner);
    ownerNoMark->SetActive(!hasOwner);
    ownerGuildNameLabel->SetText(hasOwner ? curCastleData->owner_GName : "");
    GuildManager::SetGuildMark(*ownerGmark1, *ownerGmark2, hasOwner ? curCastleData->owner_GMark : 0);
}

// Asks for newer data, then draws the bids already held. If not exactly one castle is held, the
// rows stay as they are.
void UICastle::SetBidList() {
    GuildManager::instance->RequestCastleInfo();
    if (GuildManager::instance->CastleDataList.size() == 1) {
        const Shared<CastleData> castle = GuildManager::instance->CastleDataList.Values()[0];
        bidList.Show(castle->BidList, &UICastleListItem::SetBidGuildData);
    }
    // Comes after Show, since it goes by the rows that the list now has.
    noBidLabel->SetActive(bidList.empty());
    bidListGrid->RepositionAndRewind();
}

void UICastle::ShowTaxOwner(bool hasOwner) {
    guildNameLabel->SetActive(hasOwner);
    taxMasterRow->SetActive(hasOwner);
    taxNoOwnerLabel->SetActive(!hasOwner);
    taxNoMark->SetActive(!hasOwner);
}

void UICastle::SetMoneyLabel() {
    const Shared<PlayerData> player = LocalPlayer();
    const bool hasGuild = player && player->guildData;
    fundsFrame->SetActive(hasGuild);
    noGuildFundsLabel->SetActive(!hasGuild);
    curGuildGoldLabel->SetText(
        player && player->guildData ? CommonUtil::ConvertValueStringFormat(player->guildData->Gold) : " ");
    // Blanked before the early returns below, so that no amount from an earlier castle or guild is
    // left standing.
    for (const Ref<Label>& label : {curBidGoldLabel, rewardDiaLabel, rewardGoldLabel}) label->SetText(" ");
    const Shared<CastleData> castle = GuildManager::instance->CastleDataList.Get(_cur_Castle_id);
    if (!castle) return;
    rewardDiaLabel->SetText(CommonUtil::ConvertValueStringFormat(castle->reward_guild_Dia));
    rewardGoldLabel->SetText(CommonUtil::ConvertValueStringFormat(castle->reward_guild_Gold));
    // The guild's own bid is shown from the rank of GR_KNIGHT upwards; below it the label stays
    // blank.
    if (OwnRank() < GR_KNIGHT) return;
    const auto own = std::ranges::find(castle->BidList, OwnGuildId(), &Castle_BidData::GID);
    if (own != castle->BidList.end()) curBidGoldLabel->SetText(CommonUtil::ConvertValueStringFormat(own->guild_Gold));
}

void UICastle::SetRanking() {
    // All rows are hidden first, since a new ranking may be shorter than the last; only as many as
    // both the rows and the ranking hold come back.
    for (const Ref<UICastleRankRow>& row : rankList) row->SetActive(false);
    noRankLabel->SetActive(!curCastleData || curCastleData->RankList.empty());
    if (!curCastleData) return;
    for (size_t i = 0; i < rankList.size() && i < curCastleData->RankList.size(); ++i) {
        rankList[i]->SetActive(true);
        rankList[i]->nameLabel->SetText(curCastleData->RankList[i].gName);
        rankList[i]->ScoreLabel->SetText(CommonUtil::ConvertValueStringFormat(curCastleData->RankList[i].score));
    }
}

// 0 without a guild, which brings ClickBidSubBtn's count down to 0.
int UICastle::GuildGold() const {
    const Shared<PlayerData> player = LocalPlayer();
    return player && player->guildData ? player->guildData->Gold : 0;
}

}  // namespace halcyra
