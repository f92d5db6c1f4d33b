/*
 * Shows one item's facts in a popup, shrinks the window to fit them, and passes the item on when
 * its button is tapped. SetInfo draws the facts, lets FitFrame measure what was drawn, and draws
 * again if the height changed. The button offers the item in an open trade, hands the remembered
 * blacksmith row to the tabs on show, and then closes the popup.
 */
#include "ui/screens/items/ui_item_popup_info.h"

#include <algorithm>
#include <cmath>

#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/battle_points.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "ui/screens/blacksmith/ui_black_smith_compose.h"
#include "ui/screens/blacksmith/ui_black_smith_inheritance.h"
#include "ui/screens/blacksmith/ui_black_smith_item.h"
#include "ui/screens/blacksmith/ui_black_smith_levelup.h"
#include "ui/screens/social/ui_trade.h"
#include "ui/shell/ui_game_menu.h"
#include "world/social/trade_manager.h"

namespace halcyra {
namespace {

constexpr int kAlreadyOnOfferText = 20019;
// Between the lowest fact and the window's bottom edge: the window's inset at its sides.
constexpr float kFootInset = 26;

// The first row that a tab gets is the item to work on, and later ones are material.
template <class Tab>
void AddRow(Tab& tab, const Ref<UIBlackSmith_Item>& row, bool asMaterial) {
    if (asMaterial) {
        tab.AddResourceItem(row);
    } else {
        tab.AddSourceItem(row);
    }
}

template <class Tab>
void AddAndMarkRow(Tab& tab, const Ref<UIBlackSmith_Item>& row, bool asMaterial) {
    AddRow(tab, row, asMaterial);
    // Material rows alone get the mark, and a null row, though still passed to the tab, is not
    // touched here.
    if (asMaterial && row) row->SetCheckColor_Raws();
}

}  // namespace

HALCYRA_COMPONENT(UIItemPopupInfo);

void UIItemPopupInfo::Describe(Type<UIItemPopupInfo>& type) {
    type.Base<ItemSheet>();
    type.Field("NonOpLabel", &UIItemPopupInfo::NonOpLabel);
    type.Field("tradeBtn", &UIItemPopupInfo::tradeBtn);
    type.Field("frame", &UIItemPopupInfo::frame).Optional();
    type.Method("ClickTradeBtn", &UIItemPopupInfo::ClickTradeBtn);
    type.Method("ClickClose", &UIItemPopupInfo::ClickClose);
}

void UIItemPopupInfo::OnStart() {
    UIGameMenu::PushPopup(GetNode());
}

void UIItemPopupInfo::OnHide() {
    // Closes only when the window's own node is switched off; while its own flag is still set,
    // nothing happens.
    if (!ActiveSelf()) ClickClose();
}

void UIItemPopupInfo::SetInfo(int index) {
    SetInfo(MakeShared<ItemData>(index));
}

void UIItemPopupInfo::SetInfo(const Shared<ItemData>& itemData) {
    // A null item, or one whose index the table lacks, closes the window instead of drawing it.
    if (!itemData || !GetTable<XML_Item_Table>()->Find(itemData->index())) return ClickClose();
    ShowItem(itemData, Bonuses::Summed);
    itemName->SetText(data->item_name);
    _SetUIItemSpec();
    // A window of a new height lays out its facts afresh, so they are placed again.
    if (FitFrame()) {
        ShowItem(itemData, Bonuses::Summed);
        _SetUIItemSpec();
    }
    SetActive(true);
}

void UIItemPopupInfo::SetBlackSmithItemInfo(const Ref<UIBlackSmith_Item>& row) {
    blackSmithItemInfo = row;
    if (row) SetInfo(row->data);
}

void UIItemPopupInfo::ClickTradeBtn() {
    if (UITrade::instance) OfferInTrade();
    if (blackSmithItemInfo) HandToBlacksmith();
    ClickClose();
}

void UIItemPopupInfo::_SetUIItemSpec() {
    ShowLevel(std::max<int>(data->itemLevel, 1));
    const uint64_t battlePoint = CommonUtil::GetItemBattlePoint(*data);
    // The label's parent is switched, not the label alone, so whatever shares that node goes with
    // a value of 0.
    label_item_battlepoint->GetNode().Parent()->SetActive(battlePoint != 0);
    label_item_battlepoint->SetText(Format("{0:n0}", battlePoint));

    const bool isOwned = data->itemUID != 0;
    const bool tradeTakesItem = UITrade::instance && !UITrade::instance->registerItem();
    // Needs an owned item, and either a trade with nothing registered yet or an existing Levelup
    // tab, shown or not. Which tab is on show is checked at the tap.
    tradeBtn->SetActive(isOwned && (tradeTakesItem || UIBlackSmith_Levelup::instance));

    // An item that is only a row of the table has not drawn its options yet.
    const bool awaitsOptions = !isOwned && data->maintype != INVEN_TAB_TYPE::GENERAL;
    NonOpLabel->SetActive(awaitsOptions);
    // Grade 3 announces 2 random options; grade 1 or lower leaves the text empty, and FitFrame
    // then ignores the label.
    NonOpLabel->SetText(data->grade > 1 ? Format("랜덤 옵션 {0}개", data->grade - 1) : "");
    ShowOptions(awaitsOptions ? decltype(data->options){} : data->options);
}

// Returns true only if it changed the height, which tells SetInfo to draw again.
bool UIItemPopupInfo::FitFrame() {
    if (!frame) return false;
    float lowest = LowestShownY();
    if (NonOpLabel->GetNode().Active() && !NonOpLabel->Text().empty()) {
        lowest = std::min(lowest, NonOpLabel->WorldRect().min.y);
    }
    const Rect world = frame->WorldRect();
    const Rect local = frame->LocalRect();
    if (local.Size().y <= 0 || world.Size().y <= 0) return false;
    // The gap is measured in world units and scaled to the frame's own. With a frame 600 high
    // locally and 2 in the world, facts ending 0.5 above the bottom leave 150, less the inset of
    // 26: 124 to spare, so the new height is 476.
    const float spare = (lowest - world.min.y) * local.Size().y / world.Size().y - kFootInset;
    // Less than one unit to spare, or facts that already reach into the inset, leave the frame as
    // it is.
    if (spare < 1) return false;
    // The window keeps its middle; what it holds keeps its distance from the top edge.
    Node& note = NonOpLabel->GetNode();
    // Taken before the resize, since the top edge moves. A centred frame going from 600 to 476
    // lowers its top from 300 to 238, so a note at -100, 400 below the top, moves to -162.
    const float noteBelowTop = local.max.y - note.LocalPosition().y;
    frame->SetHeight(std::floor(local.Size().y - spare));
    const Vec3 at = note.LocalPosition();
    note.SetLocalPosition({at.x, frame->LocalRect().max.y - noteBelowTop, at.z});
    return true;
}

void UIItemPopupInfo::OfferInTrade() const {
    // Tested again at the tap: the button may be up for the Levelup tab's sake while the trade
    // already holds an item.
    if (UITrade::instance->registerItem()) return CommonUtil::OpenWarningMsg(kAlreadyOnOfferText);
    TradeManager::instance->SendRegisterItem(data->CreateCloneData());
}

// Each tab is tested by itself, and one that exists but is not shown gets nothing. Levelup and
// Compose choose between source and material by their mode flag.
void UIItemPopupInfo::HandToBlacksmith() const {
    if (const auto tab = UIBlackSmith_Levelup::instance; tab && tab->Shown()) {
        AddRow(*tab, blackSmithItemInfo, tab->MODE_LEVELUP);
    }
    if (const auto tab = UIBlackSmith_Compose::instance; tab && tab->Shown()) {
        AddAndMarkRow(*tab, blackSmithItemInfo, tab->MODE_COMPOSE);
    }
    if (const auto tab = UIBlackSmith_Inheritance::instance; tab && tab->Shown()) {
        // This tab goes by its source: while it has none the row becomes the source, and
        // afterwards rows are material.
        AddAndMarkRow(*tab, blackSmithItemInfo, static_cast<bool>(tab->m_uiSource));
    }
}

}  // namespace halcyra
