/*
 * Drives a craft screen from the recipe list to the answer for a request. ClickItem leads to
 * UIItemInfo, which gathers the usable stacks of each material into list_raw, works out how many
 * products can be made and shows the costs. The request methods let CollectMaterials cut those
 * stacks into list_send, check materials, gold and bag space, and hand over to Send. StartDelay
 * then holds the screen through isDelay until isRecv turns true or Refused stops it, and closing
 * the result draws the list and the recipe again.
 */
#include "ui/screens/blacksmith/ui_craft_station.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/log.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "engine/ui/widget.h"
#include "net/frame.h"
#include "net/network_send.h"
#include "net/protocol/progress_protocols.h"
#include "net/write_packet_helper.h"
#include "ui/screens/blacksmith/ui_craft_item.h"
#include "ui/screens/blacksmith/ui_item_craft.h"
#include "ui/screens/dungeons/ui_time_dungeon_craft.h"
#include "ui/screens/items/ui_item_icon.h"
#include "ui/shell/ui_popup_base.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_Craft_Data;
using TXGameTable::XML_Craft_Table;
using TXGameTable::XML_Item_Table;

constexpr int kNoMaterialText = 6002;
constexpr int kTooLittleGoldText = 5004;
constexpr int kBagFullText = 5001;
// Recipe, count, cost and the number of stacks after the sub-code; each stack is a reference and a count.
constexpr size_t kRequestHead = 1 + 4 + 1 + 4 + 1;
// One stack takes 15 bytes after a head of 11. If 161 bytes were left for stacks, 10 would fit and
// 11 bytes would stay unused; the assertion below stops the build when kMostStacks no longer
// agrees with this sum.
constexpr size_t kStackSize = 8 + 1 + 2 + 4;
static_assert(UICraftStation::kMostStacks ==
              (WritePacketHelper::c_Send_Buffer_Size - kFrameHeaderSize - kRequestHead) / kStackSize);

// What a refusal's code names; an unknown code is taken for too few materials.
int WarningOf(int code) {
    switch (code) {
        case CRR_NO_GOLD: return kTooLittleGoldText;
        case CRR_BAG_FULL: return kBagFullText;
        default: return kNoMaterialText;
    }
}

// A make button shows its title over its cost line, the coin beside the amount. The button is laid out again with
// each amount, so that the line stays one group centred under the title, however long the amount.
void ShowCost(Label& amount, const std::string& text) {
    amount.SetText(text);
    // Climbs from the label to the nearest ancestor that is a button; if there is none, just the
    // text changes.
    for (Ref<Node> node = amount.GetNode().Parent(); node; node = node->Parent()) {
        if (const Ref<Button> button = node->Get<Button>()) return button->Reflow();
    }
}

}  // namespace

void UICraftStation::Describe(Type<UICraftStation>& type) {
    type.Field("btns", &UICraftStation::btns);
    type.Field("goDesc", &UICraftStation::goDesc);
    type.Field("itemListGrid", &UICraftStation::itemListGrid);
    type.Field("ResultSlot", &UICraftStation::ResultSlot);
    type.Field("ResultItemIcon", &UICraftStation::ResultItemIcon);
    type.Field("label_result_name", &UICraftStation::label_result_name);
    type.Field("label_raws_name", &UICraftStation::label_raws_name);
    type.Field("craftSlots", &UICraftStation::craftSlots);
    type.Field("SlotItemIcons", &UICraftStation::SlotItemIcons);
    type.Field("Glow", &UICraftStation::Glow);
    type.Field("label_raws_count", &UICraftStation::label_raws_count);
    type.Field("label_button_one_cost", &UICraftStation::label_button_one_cost);
    type.Field("label_button_all_cost", &UICraftStation::label_button_all_cost);
    type.Field("label_result_itemCount", &UICraftStation::label_result_itemCount);
    type.Field("craftEffect", &UICraftStation::craftEffect);
    type.Field("PipeEffectAnims", &UICraftStation::PipeEffectAnims);
    type.Field("createButtonColliders", &UICraftStation::createButtonColliders);
    type.Field("ResultObj", &UICraftStation::ResultObj);
    type.Field("ResultTweenScale", &UICraftStation::ResultTweenScale);
    type.Field("itemIcon", &UICraftStation::itemIcon);
    type.Field("nameLabel", &UICraftStation::nameLabel);
    type.Field("countLabel", &UICraftStation::countLabel);
    type.Method("RequestCreate_One", &UICraftStation::RequestCreate_One);
    type.Method("RequestCreate_All", &UICraftStation::RequestCreate_All);
}

// Gives rows and pipes the screen they belong to without a stored link. The item craft screen wins
// when both exist, and the result is null when neither does.
Ref<UICraftStation> UICraftStation::Open() {
    if (UIItemCraft::instance) return UIItemCraft::instance;
    return UITimeDungeonCraft::instance;
}

void UICraftStation::OnStart() {
    craftTable = GetTable<XML_Craft_Table>();
    btns->SetActive(false);
    for (const Ref<UIPopupItemIcon>& icon : SlotItemIcons) icon->SetActive(false);
    for (const Ref<Node>& glow : Glow) glow->SetActive(false);
    ResultSlot->SetActive(false);
    if (craftEffect) craftEffect->SetActive(false);
    for (const Ref<Node>& pipe : PipeEffectAnims) pipe->SetActive(false);
    // Bound to the window's disabling, so that the list and the counts are refreshed in whichever
    // way the result is closed.
    ResultObj->DisableHandler.Add(this, [this] { OnClickResultOkBtn(); });
    ResultObj->SetActive(false);
    // Here the flag means that an answer has arrived: StartDelay waits for it to turn true, so it
    // has to start out false.
    isRecv = false;
}

void UICraftStation::OnDestroy() {
    // The routine works on this object's members and would otherwise go on waiting after the
    // screen is gone.
    if (currRoutine) StopRoutine("StartDelay");
}

void UICraftStation::SetItemList(bool repos) {
    // The list may be asked for before OnStart has fetched the table.
    if (!craftTable) craftTable = GetTable<XML_Craft_Table>();
    std::vector<int> recipes;
    for (const XML_Craft_Data& recipe : craftTable->craft) {
        if (recipe.craft_type == craftType_) recipes.push_back(recipe.index);
    }
    uilist.Show(
        recipes,
        [this](UICraft_Item& row, int index) {
            row.SetItem(index);
            // Redrawing resets each row's check, so the row of the recipe in hand is marked again.
            if (m_CurrentData && row.craft_index == m_CurrentData->index) row.ShowCheck();
        },
        [](int index) { return Format("{0}", index); });
    // The rows that are drawn again stand at the grid's origin until it lays them out; only the scroll stays.
    LayRows(repos);
    // The layout is repeated on the next update, which also winds the list back to its start.
    if (repos) relayout_ = true;
}

void UICraftStation::Update() {
    if (std::exchange(relayout_, false)) LayRows(true);
}

void UICraftStation::ClickItem(const Ref<UICraft_Item>& select_item) {
    // Checks are cleared on all rows here, and the tapped row sets its own afterwards.
    for (const Ref<UICraft_Item>& row : uilist) row->ClearUI();
    if (select_item) {
        for (const Ref<Label>& label : label_raws_count) label->SetText("");
        ShowCost(*label_button_one_cost, "");
        ShowCost(*label_button_all_cost, "");
        UIItemInfo(select_item->craft_index);
    }
    btns->SetActive(true);
}

void UICraftStation::UIItemInfo(int index) {
    // For an unknown index this becomes null, which makes both request methods return at once.
    m_CurrentData = craftTable ? craftTable->Find(index) : nullptr;
    if (!m_CurrentData) return;
    const auto items = GetTable<XML_Item_Table>();
    goDesc->SetActive(false);
    if (const auto product = items->Find(m_CurrentData->craft_item_index)) {
        ResultSlot->SetActive(true);
        ResultItemIcon->SetActive(true);
        ResultItemIcon->SetIcon(*product);
        if (label_result_name) label_result_name->SetText(product->name);
    }
    // Totals and stacks of the previous recipe must go first, as the loop below adds to them.
    m_nTotalRawsCnt = {};
    for (ItemList& stacks : list_raw) stacks.clear();
    for (const Ref<Node>& glow : Glow) glow->SetActive(false);
    // Holds the number of materials, from 1 to 3, judged by the first empty place: with the second
    // empty it is 1, with the third empty it is 2. Send subtracts 1 to pick the matching pipe.
    pipeLine_ = 3;
    if (m_CurrentData->material_item_index[1] < 1) {
        pipeLine_ = 1;
    } else if (m_CurrentData->material_item_index[2] < 1) {
        pipeLine_ = 2;
    }
    examined_ = {};
    // The value -1 stands for no material examined yet, so that the first one sets the number
    // instead of being compared with 0.
    int most = -1;
    const Shared<PlayerData> player = LocalPlayer();
    for (int k = 0; k < kMaterialCount; ++k) {
        const int material = m_CurrentData->material_item_index[k];
        const int need = m_CurrentData->material_item_num[k];
        // The first material counts as listed whatever its index; the others need an index of at
        // least 1.
        const bool isListed = k == 0 || material >= 1;
        if (k < std::ssize(SlotItemIcons)) SlotItemIcons[k]->SetActive(isListed);
        if (k < std::ssize(craftSlots)) craftSlots[k]->SetActive(isListed);
        const auto materialRow = isListed ? items->Find(material) : nullptr;
        if (k < std::ssize(label_raws_name)) label_raws_name[k]->SetText(materialRow ? materialRow->name : "");
        if (!materialRow) continue;
        // Marks the materials that take part in the count. One without a row in the item table is
        // skipped, and HasEachMaterialFor passes over it as well.
        examined_[k] = true;
        if (player) {
            for (const auto& [uid, item] : player->itemList) {
                // Worn and locked items are left out of both the total and the stacks, so they are
                // neither counted nor offered for sending.
                if (item->index() != material || item->IsWorn() || (item->itemBit & IB_LOCKED) != 0) continue;
                list_raw[k].push_back(item);
                m_nTotalRawsCnt[k] += item->itemCount;
            }
        }
        const int held = m_nTotalRawsCnt[k];
        if (k < std::ssize(SlotItemIcons)) {
            if (held > 0) {
                // A record made just for display, so that one icon can show the total of several
                // stacks.
                const auto shown = MakeShared<ItemData>(material);
                shown->itemCount = held;
                SlotItemIcons[k]->SetIcon(shown);
            } else {
                SlotItemIcons[k]->SetIcon(material);
            }
        }
        if (k < std::ssize(label_raws_count)) {
            label_raws_count[k]->SetText(Format("({0}/{1})", held, need));
            label_raws_count[k]->SetColor(held < need ? kShortColor : kEnoughColor);
        }
        if (k < std::ssize(Glow)) Glow[k]->SetActive(held >= need);
        // Each material allows held / need products, and the smallest wins: 17 held at 5 each
        // allows 3, 8 held at 4 each allows 2, so 2 can be made. A need of 0 avoids the division
        // and allows none.
        const int possible = need > 0 ? held / need : 0;
        most = most < 0 ? possible : std::min(most, possible);
    }
    // The slots of the listed materials close up under the product, however many there are.
    if (!craftSlots.empty()) {
        if (const Ref<Node> row = craftSlots.front()->Parent()) row->Get<Widget>()->Reflow();
    }
    // Turns the -1 of a recipe without examined materials into 0 and applies the recipe's own
    // maximum.
    m_nTotalCreateCnt = std::min(std::max(most, 0), m_CurrentData->max_count);
    // Capped before the cost is shown, so that the amount on the button belongs to the count that
    // RequestCreate_All will use.
    m_nTotalCreateCnt = CappedCount(m_nTotalCreateCnt);
    ShowCost(*label_button_all_cost,
             CommonUtil::ConvertValueStringFormat(m_CurrentData->cost_gold * m_nTotalCreateCnt));
    ShowCost(*label_button_one_cost, CommonUtil::ConvertValueStringFormat(m_CurrentData->cost_gold));
    label_result_itemCount->SetText(
        Format("{0}개 /모두 제작 한도 : {1}개", m_nTotalCreateCnt, m_CurrentData->max_count));
}

// A count that would wrap in its byte, or whose stacks would not fit the frame, is lowered before its cost is
// worked out; the stacks that it takes are the first of the bag's order.
int UICraftStation::CappedCount(int count) {
    // Tries the collection at falling counts until the stacks fit. If 4 stacks were the most and
    // each product used up one full stack, a count of 6 would come down to 4.
    count = std::min(count, kMostPerRequest);
    while (count > 0 && CollectMaterials(count) && std::ssize(list_send) > kMostStacks) --count;
    // The collection was a trial, so its list and its shortage flag are wiped before a real
    // request fills them.
    list_send.clear();
    m_bDontHaveRaws = false;
    return count;
}

// Cuts the gathered stacks to what this many products need. On a shortage it stops with false, and
// list_send may then hold the materials handled before it.
bool UICraftStation::CollectMaterials(int count) {
    list_send.clear();
    m_bDontHaveRaws = false;
    if (!m_CurrentData) return false;
    for (int k = 0; k < kMaterialCount; ++k) {
        // A material with no stacks at all is passed over without failing here; HasEachMaterialFor
        // is the check that catches it.
        if (list_raw[k].empty()) continue;
        int need = count * m_CurrentData->material_item_num[k];
        if (m_nTotalRawsCnt[k] < need) {
            m_bDontHaveRaws = true;
            return false;
        }
        for (const Shared<ItemData>& stack : list_raw[k]) {
            if (need <= 0) break;
            // The count is changed on a clone, so the player's own record keeps its full number.
            // With stacks of 10, 10 and 10 and a need of 25, the entries are 10, 10 and 5.
            const auto entry = stack->CreateCloneData();
            entry->itemCount = std::min(stack->itemCount, need);
            need -= entry->itemCount;
            list_send.push_back(entry);
        }
    }
    return true;
}

bool UICraftStation::HasEachMaterialFor(int count) const {
    // An empty list_send counts as a failure, so CollectMaterials has to run before this is asked.
    if (!m_CurrentData || list_send.empty()) return false;
    for (int k = 0; k < kMaterialCount; ++k) {
        if (!examined_[k]) continue;
        // Works from the totals, so a material with none held fails here whenever its need is
        // above 0.
        if (m_nTotalRawsCnt[k] < count * m_CurrentData->material_item_num[k]) return false;
    }
    return true;
}

int UICraftStation::FreePlaces() const {
    const Shared<PlayerData> player = LocalPlayer();
    // Each entry of the item list takes one place. Without a player the answer is 0, which the
    // callers report as a full bag.
    return player ? player->MY_INVENTORY_COUNT - static_cast<int>(player->itemList.size()) : 0;
}

void UICraftStation::RequestCreate_All() {
    // While a craft is under way, or with no recipe chosen, the press is ignored without a
    // message.
    if (isDelay || !m_CurrentData) return;
    const int count = m_nTotalCreateCnt;
    // The return value is not needed, since the check on the next line covers both a shortage and
    // an empty list.
    CollectMaterials(count);
    if (count <= 0 || !HasEachMaterialFor(count)) return CommonUtil::OpenWarningMsg(kNoMaterialText);
    // A negative product is raised to 0 before the cast, which would otherwise make it a huge
    // unsigned price.
    if (MyCharacter::Money(IMT_GOLD) < static_cast<uint64_t>(std::max(m_CurrentData->cost_gold * count, 0))) {
        return CommonUtil::OpenWarningMsg(kTooLittleGoldText);
    }
    // Asks for one free place per product: a count of 5 is refused with 4 places free.
    if (FreePlaces() < count) return CommonUtil::OpenWarningMsg(kBagFullText);
    Send(count);
}

// Its count of one is its own: the make-all count stays as the recipe shows it.
void UICraftStation::RequestCreate_One() {
    if (isDelay || !m_CurrentData) return;
    CollectMaterials(1);
    // Bag space is tested first here, so a full bag is reported even when materials or gold are
    // lacking too.
    if (FreePlaces() < 1) return CommonUtil::OpenWarningMsg(kBagFullText);
    if (m_bDontHaveRaws || !HasEachMaterialFor(1)) return CommonUtil::OpenWarningMsg(kNoMaterialText);
    if (MyCharacter::Money(IMT_GOLD) < static_cast<uint64_t>(std::max(m_CurrentData->cost_gold, 0))) {
        return CommonUtil::OpenWarningMsg(kTooLittleGoldText);
    }
    Send(1);
}

void UICraftStation::Send(int count) {
    LogDebug("제작 {0} x{1}, 재료 {2}개", m_CurrentData->index, count, list_send.size());
    // A request that did not fit its frame was never sent, and no answer will end a wait for it.
    if (!Network_Send::instance->C2G_Item_Craft_Create(m_CurrentData->index, count, m_CurrentData->cost_gold * count,
                                                       list_send)) {
        return;
    }
    // The pipe's own effect later calls StartCraftEffect and hides the pipe again; the range test
    // covers screens with fewer pipes.
    if (InRange(PipeEffectAnims, pipeLine_ - 1)) PipeEffectAnims[pipeLine_ - 1]->SetActive(true);
    currRoutine = RestartRoutine("StartDelay", StartDelay());
}

// Fills the result window without showing ResultObj; StartDelay does that once its wait is over.
void UICraftStation::OpenResult(const TXGameTable::XML_Item& itemdata, int itemCount) {
    ResultTweenScale->SetEnabled(true);
    ResultTweenScale->Rewind();
    itemIcon->SetItemData(itemdata);
    nameLabel->SetText(itemdata.name);
    countLabel->SetText(Format("{0}을 {1}개 획득하였습니다.", itemdata.name, itemCount));
}

void UICraftStation::Refused(int code) {
    // Outside a wait there is nothing to undo, so a refusal is then ignored without a message.
    if (!isDelay) return;
    // A refused craft has no result to open, so the routine that would show it is stopped, and the
    // buttons and flags that it leaves behind are reset by hand below.
    if (currRoutine) StopRoutine("StartDelay");
    currRoutine = nullptr;
    for (const Ref<Node>& pipe : PipeEffectAnims) pipe->SetActive(false);
    SetButtonsTouchable(true);
    isRecv = false;
    isDelay = false;
    CommonUtil::OpenWarningMsg(WarningOf(code));
    // Gathers the materials again and restores the glows that StartDelay switched off.
    if (m_CurrentData) UIItemInfo(m_CurrentData->index);
}

void UICraftStation::OnClickResultOkBtn() {
    if (ResultObj->ActiveSelf()) ResultObj->SetActive(false);
    // Passing false keeps the list where the player had scrolled it.
    SetItemList(false);
    UIItemInfo(craft_index);
}

void UICraftStation::StartCraftEffect() {
    if (!craftEffect) return;
    craftEffect->SetActive(true);
    // Stopped first, so that an effect still running from an earlier craft starts again from the
    // beginning.
    craftEffect->Stop();
    craftEffect->Play();
}

void UICraftStation::SetButtonsTouchable(bool touchable) {
    for (const Ref<Widget>& button : createButtonColliders) button->SetTouchable(touchable);
}

Routine UICraftStation::StartDelay() {
    isDelay = true;
    for (const Ref<Node>& glow : Glow) glow->SetActive(false);
    SetButtonsTouchable(false);
    if (restSeconds > 0) {
        co_await Seconds(restSeconds);
        // After the rest the buttons can be touched again, but isDelay still makes both request
        // methods return until the answer has come.
        SetButtonsTouchable(true);
    }
    // The wait has no time limit: it ends when isRecv turns true, or when Refused or OnDestroy
    // stops the routine.
    co_await Until([this] { return isRecv; });
    SetButtonsTouchable(true);
    ResultObj->SetActive(true);
    // Cleared for the next craft; left true, it would let that craft's wait end before its answer
    // came.
    isRecv = false;
    isDelay = false;
}

// Rows that leave less room under them than one more row would take share it out, so that the list ends at the
// edge of its well rather than over an empty band. A list that scrolls, and one that is short by a row or more, keep
// their rows' own height.
void UICraftStation::LayRows(bool rewind) {
    const std::vector<Ref<UICraft_Item>> rows = uilist.Rows();
    if (!rows.empty()) {
        const Ref<Widget> first = rows.front()->GetNode().Get<Widget>();
        // The rows' own height is noted once, before any stretching, and serves as the base for
        // each later layout.
        if (rowHeight_ <= 0 && first) rowHeight_ = first->Height();
        for (const Ref<UICraft_Item>& row : rows) {
            // Rows stretched by an earlier call are set back first, otherwise the room would be
            // measured from heights that are already enlarged.
            if (const Ref<Widget> widget = row->GetNode().Get<Widget>(); widget && widget->Height() != rowHeight_)
                widget->SetHeight(rowHeight_);
        }
        // The positions read below are valid after this call, which places the rows at their own
        // height.
        itemListGrid->Reposition();
        const auto bottomOf = [](const Ref<UICraft_Item>& row) {
            const Ref<Widget> widget = row->GetNode().Get<Widget>();
            return row->GetNode().LocalPosition().y + (widget ? widget->LocalRect().min.y : 0);
        };
        // The distance from the foot of the last row to the foot of the list; it turns negative
        // when the rows run past the edge.
        const float room = bottomOf(rows.back()) - itemListGrid->LocalRect().min.y;
        // The space between two rows: the foot of the first less the top of the second. A single
        // row has no gap.
        const float gap = rows.size() > 1 ? bottomOf(rows[0]) - (bottomOf(rows[1]) + rowHeight_) : 0;
        if (room > 0 && room < rowHeight_ + gap) {
            // Four rows of 100 with gaps of 10 take 430; in a well of 450 the room is 20, so each
            // row grows to 105. Rounding down keeps the rows from growing past the edge.
            const float height = std::floor(rowHeight_ + room / static_cast<float>(rows.size()));
            for (const Ref<UICraft_Item>& row : rows) {
                if (const Ref<Widget> widget = row->GetNode().Get<Widget>()) widget->SetHeight(height);
            }
        }
    }
    // The grid is laid out once more in either case, because the heights may have changed since
    // the measuring.
    if (rewind) return itemListGrid->RepositionAndRewind();
    itemListGrid->Reposition();
}

}  // namespace halcyra
