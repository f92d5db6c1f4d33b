/*
 * Collects ticked equipment in a send list, keeps its price and expected shards up to date, and
 * asks the server to break it all down at once. AddSourceItem is the toggle behind every tap; it
 * changes sendItemList and then lets Recount work out all totals afresh. RequestDecomposition
 * sends the list and starts a short wait that Update runs down. Opening the tab or changing the
 * kind of equipment empties the list through ClearSendList.
 */
#include "ui/screens/blacksmith/ui_black_smith_decomposition.h"

#include "app/halcyra_manager.h"
#include "base/numbers.h"
#include "data/records/player_data.h"
#include "data/util/item_rules.h"
#include "data/util/system_text.h"
#include "engine/scene/game_time.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "net/network_send.h"
#include "world/my_character.h"

namespace halcyra {
namespace {

constexpr int kLegend = 5;
constexpr int kHero = 6;
constexpr int kTooManyText = 5011;
constexpr float kCoolSeconds = 1;
// From this many rows on the send list shows its end.
constexpr size_t kRowsInView = 17;

// Finds a row by its item's UID, skipping rows without an item; null when there is none. The same
// item has separate rows in the source list and the send list, so rows themselves cannot be
// compared.
Ref<UIBlackSmith_Item> RowOf(const RowList<UIBlackSmith_Item>& rows, int64_t itemUID) {
    const auto found = std::ranges::find_if(
        rows, [&](const Ref<UIBlackSmith_Item>& row) { return row->data && row->data->itemUID == itemUID; });
    return found != rows.end() ? *found : nullptr;
}

// Writes a single number when both bounds agree and a range otherwise: 2 and 2 give "2", 3 and 7
// give "3~7".
std::string ShardText(std::string_view name, int least, int most) {
    std::string text = Format("[{0}] 을 {1}", name, least);
    if (least < most) text += Format("~{0}", most);
    return text + "개 획득 할 수 있습니다.";
}

}  // namespace

HALCYRA_COMPONENT(UIBlackSmith_Decomposition);

void UIBlackSmith_Decomposition::Describe(Type<UIBlackSmith_Decomposition>& type) {
    type.Base<UIBlackSmithTab>();
    type.Field("sendRoot", &UIBlackSmith_Decomposition::sendRoot);
    type.Field("sendScrollView", &UIBlackSmith_Decomposition::sendScrollView);
    type.Field("costLabel", &UIBlackSmith_Decomposition::costLabel);
    type.Field("countLabel", &UIBlackSmith_Decomposition::countLabel);
    type.Method("RequestDecomposition", &UIBlackSmith_Decomposition::RequestDecomposition);
}

void UIBlackSmith_Decomposition::Open() {
    UIBlackSmithTab::Open();
    cost = 0;
    // Set before the list is filled, because IsCandidate compares each item's kind with it.
    tabStatusNum = 0;
    SelectTab(goTabButton, 0);
    SetUISourceitemList();
    ClearSendList();
}

void UIBlackSmith_Decomposition::ClickTab(const std::string& name) {
    if (ParseNumber<int>(name) == tabStatusNum) return;
    UIBlackSmithTab::ClickTab(name);
}

void UIBlackSmith_Decomposition::AddSourceItem(const Ref<UIBlackSmith_Item>& item) {
    if (!item->data || item->data->IsWorn()) return;
    const int64_t uid = item->data->itemUID;
    // An item that is already in the send list is taken out. Its source row is looked up by UID,
    // so the argument may be either of the item's two rows. This case comes before the limit, so a
    // full list can still be reduced.
    if (const Ref<UIBlackSmith_Item> sent = RowOf(sendItemList, uid)) {
        sendItemList.Remove(sent);
        if (const Ref<UIBlackSmith_Item> listed = RowOf(uiitemlist_source, uid)) listed->SetSelect(false);
    } else if (std::ssize(sendItemList) >= maxCount) {
        return CommonUtil::OpenWarningMsg(kTooManyText);
    } else {
        const Ref<UIBlackSmith_Item> row = sendItemList.Add(Format("Sent_{0}", uid));
        row->Clear();
        // The send list gets a row of its own on the same item, while the tapped row stays in
        // place and is only marked.
        row->SetItem(item->data, false);
        item->SetSelect(true);
    }
    Recount();
    sendRoot->Reposition();
    if (sendItemList.size() < kRowsInView) {
        sendScrollView->ResetPosition();
    } else {
        sendScrollView->ScrollTo(1);
    }
}

// Does nothing during the wait, with an empty list or with too little gold, and gives no message
// in those cases.
void UIBlackSmith_Decomposition::RequestDecomposition() {
    if (cooltime > 0 || sendItemList.empty()) return;
    if (MyCharacter::Money(IMT_GOLD) < static_cast<uint64_t>(cost)) return;
    ItemList items;
    for (const Ref<UIBlackSmith_Item>& row : sendItemList) items.push_back(row->data);
    Network_Send::instance->C2G_Item_Decomposition(items);
    // Holds further requests back for one second of the tab's own update time.
    cooltime = kCoolSeconds;
}

void UIBlackSmith_Decomposition::ClearSendList() {
    sendItemList.Clear();
    sendRoot->RepositionAndRewind();
    cost = 0;
    legendMinCount = legendMaxCount = heroMinCount = heroMaxCount = 0;
    costLabel->SetText("0");
    countLabel->SetText("");
}

// Drops one item's row from the source list; the send list is untouched. An unknown UID only lays
// the list out again.
void UIBlackSmith_Decomposition::RefreshCurItemList(int64_t itemuid) {
    if (const Ref<UIBlackSmith_Item> row = RowOf(uiitemlist_source, itemuid)) uiitemlist_source.Remove(row);
    RepositionList(true);
}

// The count runs only while the tab is shown.
void UIBlackSmith_Decomposition::Update() {
    if (cooltime > 0) cooltime -= Time::Delta();
}

// Grade 5 and up of the shown kind, neither worn nor locked.
bool UIBlackSmith_Decomposition::IsCandidate(const ItemData& item) const {
    return !item.IsWorn() && item.grade > kLegend - 1 && (item.itemBit & IB_LOCKED) == 0 &&
           static_cast<int>(item.maintype) == tabStatusNum;
}

// Starts from zero on every change instead of adding and subtracting, so the totals cannot drift
// from the list. With a maximum of 3 for each piece, one plain legendary piece and one with
// iconeffect 1 give at least 1 + 2 = 3 and at most 3 + 3 + 1 = 7.
void UIBlackSmith_Decomposition::Recount() {
    const GameDataInfo& rules = HalcyraManager::instance->gameData;
    cost = legendMinCount = legendMaxCount = heroMinCount = heroMaxCount = 0;
    for (const Ref<UIBlackSmith_Item>& row : sendItemList) {
        const ItemData& item = *row->data;
        // Only grades 5 and 6 have a price and a shard here; any other grade adds nothing.
        if (item.grade != kLegend && item.grade != kHero) continue;
        const bool isHero = item.grade == kHero;
        cost += isHero ? rules.Hero_decomposition_Cost : rules.Legend_decomposition_Cost;
        int& least = isHero ? heroMinCount : legendMinCount;
        int& most = isHero ? heroMaxCount : legendMaxCount;
        most += CommonUtil::GetItemDecompositionItemMaxCount(item);
        if (item.iconeffect == 1) {
            least += 2;
            most += 1;
        } else {
            least += 1;
        }
    }
    costLabel->SetText(CommonUtil::ConvertValueStringFormat(cost));
    std::string text;
    // A kind of shard that the list cannot yield gets no line, so an empty list leaves the text
    // empty.
    if (legendMaxCount > 0) text += ShardText("거친 가이아의 조각", legendMinCount, legendMaxCount) + "\n";
    if (heroMaxCount > 0) text += ShardText("정제된 가이아의 조각", heroMinCount, heroMaxCount);
    countLabel->SetText(text);
}

}  // namespace halcyra
