#include "ui/screens/blacksmith/workshop_tab.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numbers.h"
#include "base/text.h"
#include "data/records/player_data.h"
#include "data/records/record_list.h"
#include "data/util/attributes.h"
#include "data/util/display_names.h"
#include "data/util/item_rules.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/render/particle_emitter.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/blacksmith/ui_black_smith_sort.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kParticleSeconds = 0.2f;
constexpr float kParticleAfterglow = 1.0f;
constexpr int kPlacesPerRow = 4;
constexpr float kRounding = 0.01f;

}  // namespace

void UIBlackSmithTab::Describe(Type<UIBlackSmithTab>& type) {
    type.Field("tabNumber", &UIBlackSmithTab::tabNumber);
    type.Field("goTabButton", &UIBlackSmithTab::goTabButton);
    type.Field("tabBar", &UIBlackSmithTab::tabBar);
    type.Field("goTabResource", &UIBlackSmithTab::goTabResource);
    type.Field("itemListGrid", &UIBlackSmithTab::itemListGrid);
    type.Field("places", &UIBlackSmithTab::places).Optional();
    type.Field("materialNote", &UIBlackSmithTab::materialNote).Optional();
    type.Field("materialNoteIcon", &UIBlackSmithTab::materialNoteIcon).Optional();
    type.Field("materialNoteFrame", &UIBlackSmithTab::materialNoteFrame).Optional();
    type.Field("materialNoteName", &UIBlackSmithTab::materialNoteName).Optional();
    type.Field("materialNoteCount", &UIBlackSmithTab::materialNoteCount).Optional();
    type.Field("materialNoteDesc", &UIBlackSmithTab::materialNoteDesc).Optional();
    type.Field("leftIconParticle", &UIBlackSmithTab::leftIconParticle).Optional();
    type.Field("rightIconParticle", &UIBlackSmithTab::rightIconParticle).Optional();
    type.Method("ClickTab", &UIBlackSmithTab::ClickTab);
    type.Method("ClickSort", &UIBlackSmithTab::ClickSort);
    type.Method("SetUIRefreshList", &UIBlackSmithTab::SetUIRefreshList);
}

// The type tabs read as the type that the list shows, before any of them is tapped.
void UIBlackSmithTab::Open() {
    GetNode().SetActive(true);
    FitListToItsColumn();
    SelectTab(goTabButton, tabStatusNum);
    HideParticles();
    isRecv = true;
}

// A tab that sorts nothing gives its list the room of the sort button, so that the list's column ends with the
// others.
void UIBlackSmithTab::FitListToItsColumn() {
    if (std::exchange(listFitted_, true)) return;
    const Ref<Node> sort = GetNode().FindInTree("SortButton");
    const Ref<Node> column = sort ? sort->Parent() : nullptr;
    const Ref<Widget> widget = column ? column->Get<Widget>() : nullptr;
    if (widget && !sort->ActiveSelf()) widget->Reflow();
}

void UIBlackSmithTab::OnClose() {
    HideParticles();
    GetNode().SetActive(false);
}

void UIBlackSmithTab::ClickTabToInsideInven(int num) {
    tabStatusNum = num;
    SelectTab(goTabButton, num);
    OnTypeTab();
    if (!HasMainItem()) SetUISourceitemList();
}

// A hand-over chooses the main item. The workshop's own tab switch has handed the item over already when the item
// page hands it over again; a second hand-over would lay the item on itself as its material.
void UIBlackSmithTab::InsideItem(const Shared<ItemData>& data) {
    if (!data || HasMainItem()) return;
    const auto found = std::ranges::find_if(uiitemlist_source, [&](const Ref<UIBlackSmith_Item>& row) {
        return row->data && row->data->itemUID == data->itemUID;
    });
    if (found != uiitemlist_source.end()) return (*found)->ClickItem();
    const Ref<UIBlackSmith_Item> row = uiitemlist_source.Add(Format("Item_{0}", data->itemUID));
    if (!row) return;
    row->Clear();
    row->SetItem(data, false);
    RepositionList(false);
    row->ClickItem();
}

void UIBlackSmithTab::ClickTab(const std::string& name) {
    const auto number = ParseNumber<int>(name);
    if (!number) return;
    ClickTabToInsideInven(*number);
    isRecv = true;
}

// An item that left the bag may have been the main item, which then counts as released.
void UIBlackSmithTab::SetUIRawsitemList() {
    if (!HasMainItem()) return SetUISourceitemList();
    ShowList(uiitemlist_raw, uiitemlist_source, true);
    SetResourceTab(true);
}

void UIBlackSmithTab::SetUISourceitemList() {
    ShowList(uiitemlist_source, uiitemlist_raw, false);
    SetResourceTab(false);
}

void UIBlackSmithTab::StartDelayPlay() {
    currRoutine = RestartRoutine("DelayPlay", DelayPlay());
}

Ref<UIBlackSmith_Item> UIBlackSmithTab::MaterialRow(int itemIndex) const {
    if (!HasMainItem()) return nullptr;
    for (const Ref<UIBlackSmith_Item>& row : ListedRows()) {
        if (row->data && row->data->index() == itemIndex) return row;
    }
    return nullptr;
}

std::vector<Ref<UIBlackSmith_Item>> UIBlackSmithTab::ListedRows() const {
    std::vector<Ref<UIBlackSmith_Item>> rows;
    if (!itemListGrid) return rows;
    const Node& grid = itemListGrid->GetNode();
    for (int i = 0; i < grid.ChildCount(); ++i) {
        const Ref<Node> child = grid.Child(i);
        if (const Ref<UIBlackSmith_Item> row = child && child->ActiveSelf() ? child->Get<UIBlackSmith_Item>() : nullptr)
            rows.push_back(row);
    }
    return rows;
}

bool UIBlackSmithTab::GiveUpRequest() {
    if (RoutineRunning("DelayPlay")) return false;
    isRecv = true;
    return true;
}

void UIBlackSmithTab::ShowStats(const ItemData& item, std::pair<int, int> levelAndEnchant,
                                std::pair<int, int> nextLevelAndEnchant, bool breaksDown, const StatLabels& labels) {
    for (const auto* lines : {&labels.titles, &labels.values, &labels.nexts}) {
        for (const Ref<Label>& label : *lines) label->SetText("");
    }
    for (const Ref<Label>& label : labels.nexts) label->SetActive(false);
    const auto bonus = [&](int base, std::pair<int, int> at) {
        return CommonUtil::GetItemLevelUpStat_Add(at.first, base, item.maintype) +
               CommonUtil::GetItemEnchantLvStat_Add(at.second, base, item.maintype);
    };
    for (size_t i = 0; i < item.mainStats.size(); ++i) {
        const MainStat& stat = item.mainStats[i];
        if (stat.value <= 0 || i >= labels.titles.size() || i >= labels.values.size() || i >= labels.nexts.size())
            continue;
        const int code = CommonUtil::GetAttributeTextIndex(stat.key);
        const STRINGFORMATTYPE format = CommonUtil::GetAttributeTextFormatType(code);
        const auto text = [format](int value) { return CommonUtil::ConvertValueStringFormat(value, format); };
        const int nextBonus = bonus(stat.value, nextLevelAndEnchant);
        labels.titles[i]->SetText(CommonUtil::GetAttributeText(code));
        labels.values[i]->SetText(text(stat.value + bonus(stat.value, levelAndEnchant)));
        std::string next = text(stat.value + nextBonus);
        if (breaksDown) next += "(" + text(stat.value) + " + " + text(nextBonus) + ")";
        labels.nexts[i]->SetText(next);
        labels.nexts[i]->SetActive(true);
    }
}

std::string UIBlackSmithTab::Counter(std::string_view text, int held, int need) {
    return Format("{0}{1}{2} / {3}[-]", held < need ? "[FF0005FF]" : "[00FF00FF]", text, held, need);
}

bool UIBlackSmithTab::IsHeld(const ItemData& item) {
    const Shared<PlayerData> player = LocalPlayer();
    return player && player->itemList.Contains(item.itemUID);
}

int UIBlackSmithTab::HeldCount(const ItemList& picked) {
    const Shared<PlayerData> player = LocalPlayer();
    int held = 0;
    for (const Shared<ItemData>& copy : picked) {
        if (const Shared<ItemData> stack = player ? player->itemList.Get(copy->itemUID) : nullptr) {
            held += stack->itemCount;
        }
    }
    return held;
}

void UIBlackSmithTab::OnStockChanged(int64_t itemUID, bool isGone) {
    if (!HasMainItem()) return;
    const bool isListed = FindRecord(itemdata_list, &ItemData::itemUID, itemUID) != nullptr;
    if (isListed && isGone) {
        SetUIRawsitemList();
    } else if (isListed) {
        ShowMaterialNote();
    }
    OnMaterialsChanged();
}

void UIBlackSmithTab::SetResourceTab(bool showsMaterials) {
    tabBar->SetActive(!showsMaterials);
    goTabResource->SetActive(showsMaterials);
}

Ref<UIBlackSmith_Item> UIBlackSmithTab::PutInSlot(const Ref<Node>& slot, const Shared<ItemData>& item) {
    ClearSlot(slot);
    const Ref<UIBlackSmith_Item> copy = UIObjectPool::instance->Open<UIBlackSmith_Item>(UI_TYPE::BLACKSMITH_ITEM, slot);
    if (!copy) return copy;
    CommonUtil::InitTransform(&copy->GetNode());
    copy->SetItem(item, true);
    copy->SetRawsItem();
    return copy;
}

void UIBlackSmithTab::ClearSlot(const Ref<Node>& slot) {
    for (const Ref<Node>& child : slot->Children()) child->DestroyNow();
}

void UIBlackSmithTab::ClearRows(RowList<UIBlackSmith_Item>& rows) {
    for (const Ref<UIBlackSmith_Item>& row : rows) row->Clear();
}

void UIBlackSmithTab::ShowList(RowList<UIBlackSmith_Item>& shown, RowList<UIBlackSmith_Item>& hidden, bool isMaterial) {
    hidden.Clear();
    itemdata_list.clear();
    if (const Shared<PlayerData> player = LocalPlayer()) {
        for (const auto& [uid, item] : player->itemList) {
            if (isMaterial ? IsMaterial(*item) : IsCandidate(*item)) itemdata_list.push_back(item);
        }
    }
    if (IsSorted(isMaterial)) CommonUtil::ItemListSort(itemdata_list, 0);
    Lay(shown);
}

// Named by the item, so that a row can be found again whatever the order. Whatever rebuilt the list, the picks are
// marked again by their items, so that a second tap lets a stack go rather than picking it twice.
void UIBlackSmithTab::Lay(RowList<UIBlackSmith_Item>& rows) {
    rows.Show(
        itemdata_list,
        [](UIBlackSmith_Item& row, const Shared<ItemData>& item) {
            row.Clear();
            row.SetItem(item, false);
        },
        [](const Shared<ItemData>& item) { return Format("Item_{0}", item->itemUID); });
    for (const Ref<UIBlackSmith_Item>& row : rows) {
        if (row->data && IsPicked(*row->data)) row->SetSelect(true);
    }
    ShowMaterialNote();
    RepositionList(true);
    OnListLaid();
}

void UIBlackSmithTab::ShowMaterialNote() {
    if (!materialNote || !materialNoteName || !materialNoteCount || !materialNoteDesc) return;
    // Equipment used as a material has its level and enchant, which its row shows and a note would not.
    const bool lone =
        HasMainItem() && itemdata_list.size() == 1 && itemdata_list.front()->maintype == INVEN_TAB_TYPE::GENERAL;
    materialNote->SetActive(lone);
    if (!lone) return;
    const ItemData& item = *itemdata_list.front();
    if (materialNoteIcon) {
        materialNoteIcon->SetAtlas(item.atlas);
        materialNoteIcon->SetSprite(item.itemicon);
    }
    if (materialNoteFrame) materialNoteFrame->SetSprite(CommonUtil::GetItemGradeBGName(item.grade, item.iconeffect));
    materialNoteName->SetText(item.item_name);
    materialNoteCount->SetText(Format("보유량 {0}개", CommonUtil::ConvertValueStringFormat(item.itemCount)));
    materialNoteDesc->SetText(ReplaceAll(item.item_explain, "#n", "\n"));
}

void UIBlackSmithTab::RepositionList(bool rewind) {
    PitchTheList();
    if (rewind) {
        itemListGrid->RepositionAndRewind();
    } else {
        itemListGrid->Reposition();
    }
    LayPlaces();
}

// The list keeps one pitch whatever its length, so that its rows do not close up as it grows: its own room between
// lines, or less by no more than half of it where that stands one whole row more on the shelf, as the tall shelf of
// a tab without a sort button takes five rows from its head to its foot.
void UIBlackSmithTab::PitchTheList() {
    const Ref<Grid> shelf = places ? places->Get<Grid>() : nullptr;
    if (!shelf || places->ChildCount() == 0) return;
    const Ref<Widget> place = places->Child(0)->Get<Widget>();
    if (!place || place->Height() <= 0) return;
    shelf->SetLineGap(std::nullopt);
    const float gap = shelf->LineGap();
    const float room = shelf->Height();
    const int rows = std::max(1, int(std::floor((room + gap) / (place->Height() + gap) + kRounding)));
    const float closer = std::floor((room - float(rows + 1) * place->Height()) / float(rows));
    itemListGrid->SetLineGap(closer >= gap / 2 ? closer : gap);
}

// The places take the rows' own room between lines; as many whole rows of them show as the shelf holds, none cut by
// its edge. A lone material stack keeps one row, its note standing in the place of the others.
void UIBlackSmithTab::LayPlaces() {
    const Ref<Grid> shelf = places ? places->Get<Grid>() : nullptr;
    if (!shelf || places->ChildCount() == 0) return;
    const float gap = itemListGrid->LineGap();
    shelf->SetLineGap(gap);
    const Ref<Widget> place = places->Child(0)->Get<Widget>();
    if (!place) return;
    const int rows = std::max(1, int(std::floor((shelf->Height() + gap) / (place->Height() + gap) + kRounding)));
    const bool lone = materialNote && materialNote->ActiveSelf();
    const int shown = (lone ? 1 : rows) * kPlacesPerRow;
    for (int i = 0; i < places->ChildCount(); ++i) places->Child(i)->SetActive(i < shown);
    shelf->Reposition();
}

void UIBlackSmithTab::ClickSort() {
    if (UIBlackSmith::instance && UIBlackSmith::instance->_uiSort) UIBlackSmith::instance->_uiSort->Open(itemdata_list);
}

// Only the rows of the list on show are laid out.
void UIBlackSmithTab::SetUIRefreshList(const ItemList& list_after_sort) {
    if (!Shown()) return;
    itemdata_list = list_after_sort;
    Lay(ShownRows());
}

Routine UIBlackSmithTab::DelayPlay() {
    if (leftIconParticle) {
        leftIconParticle->SetActive(true);
        leftIconParticle->Stop();
        leftIconParticle->Play();
    }
    co_await Seconds(kParticleSeconds);
    if (rightIconParticle) {
        rightIconParticle->SetActive(true);
        if (leftIconParticle) leftIconParticle->Stop();
        rightIconParticle->Stop();
        rightIconParticle->Play();
    }
    co_await Seconds(kParticleSeconds);
    if (rightIconParticle) rightIconParticle->Stop();
    if (UIDirectionPageBase::instance) UIDirectionPageBase::instance->PlayDirection();
    co_await Seconds(kParticleAfterglow);
    HideParticles();
}

void UIBlackSmithTab::LetGoUnsent() {
    isRecv = true;
    if (UIBlackSmith::instance) UIBlackSmith::instance->isPlayDirection = false;
}

void UIBlackSmithTab::HideParticles() {
    for (const Ref<ParticleEmitter>& particles : {leftIconParticle, rightIconParticle}) {
        if (particles) particles->SetActive(false);
    }
}

}  // namespace halcyra
