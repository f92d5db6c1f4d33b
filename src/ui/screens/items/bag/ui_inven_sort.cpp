/*
 * Edits the sort type and direction of the bag's current tab, starting from the stored choice when
 * shown. Presses change only the members and the popup's own look; hiding the popup stores the
 * choice, sorts the bag's list and has the bag redraw it. The bag's tab number is part of the
 * settings key and also decides which sort types are offered.
 */
#include "ui/screens/items/bag/ui_inven_sort.h"

#include "data/util/item_rules.h"
#include "engine/platform/settings.h"
#include "engine/ui/sprite.h"
#include "ui/screens/items/ui_inventory.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr std::string_view kDirectionSetting = "AscendingType";
constexpr std::string_view kTypeSetting = "SortType";

// What each sort type compares before the usual order of worth.
constexpr CommonUtil::ItemSortKey kFirstKeys[] = {
    nullptr,
    [](const ItemData& item) -> uint64_t { return item.BattlePoint; },
    [](const ItemData& item) -> uint64_t { return item.itemLevel; },
    [](const ItemData& item) -> uint64_t { return std::max(item.grade, 0); },
    [](const ItemData& item) -> uint64_t { return item.itemEnchat_Level; },
    [](const ItemData& item) { return static_cast<uint64_t>(CommonUtil::ConvertItemSubType(item.sub_type)); },
};

}  // namespace

HALCYRA_COMPONENT(UIInvenSort);

void UIInvenSort::Describe(Type<UIInvenSort>& type) {
    type.Base<UIPopupBase>();
    type.Field("_uiInven", &UIInvenSort::_uiInven);
    type.Field("uiSprietAsc", &UIInvenSort::uiSprietAsc);
    type.Field("uiSprietDesc", &UIInvenSort::uiSprietDesc);
    type.Field("tabArray", &UIInvenSort::tabArray);
    type.Field("tabNonActiveSprs", &UIInvenSort::tabNonActiveSprs);
    type.Method("ClickClose", &UIInvenSort::ClickClose);
    type.Method("ClickSortTab", &UIInvenSort::ClickSortTab);
    type.Method("OnClickAsce", &UIInvenSort::OnClickAsce);
    type.Method("OnClickDesc", &UIInvenSort::OnClickDesc);
}

void UIInvenSort::OnShow() {
    UIPopupBase::OnShow();
    OptionLoad();
    SelectTab(tabArray, m_nSortType);
    for (int type = 0; type < std::ssize(tabArray); ++type) {
        // Runs after SelectTab, so a stored type that this bag tab doesn't offer isn't left
        // highlighted.
        if (!IsOffered(type)) tabArray[type]->NonActive();
        tabArray[type]->Get<Widget>()->SetTouchable(IsOffered(type));
        At(tabNonActiveSprs, type)->SetActive(!IsOffered(type));
    }
    // A stored value other than kSmallerFirst falls back to larger first, and the arrows are set
    // to match.
    ChooseDirection(m_nAscendingType == kSmallerFirst ? kSmallerFirst : kLargerFirst);
}

void UIInvenSort::OnHide() {
    // The settings keys contain the player's name, so nothing can be stored once there is no local
    // player.
    if (!LocalPlayer()) return;
    Settings::instance->SetInt(KeyOf(kDirectionSetting), m_nAscendingType);
    Settings::instance->SetInt(KeyOf(kTypeSetting), m_nSortType);
    // If the popup's own active flag is still set, the choice is stored but the list isn't sorted
    // or redrawn.
    if (ActiveSelf()) return;
    _CheckSortType();
    _uiInven->RefreshItemList();
}

void UIInvenSort::_CheckSortType() {
    // A stored number with no entry in kFirstKeys leaves the list in its present order.
    if (!InRange(kFirstKeys, m_nSortType)) return;
    // BASE has no first key, so the list is put back into the bag's own order before the usual
    // comparison. The other types sort the list as it stands.
    if (m_nSortType == BASE) _uiInven->CheckItemCategory();
    CommonUtil::ItemListSort(_uiInven->CurrentItemList, m_nAscendingType, kFirstKeys[m_nSortType]);
}

void UIInvenSort::ClickSortTab(Ref<Node> goSelect) {
    SwitchTab(tabArray, m_nSortType, goSelect->Name());
}

std::string UIInvenSort::KeyOf(std::string_view setting) const {
    // For a player named "Hero" on tab 2, the sort type is kept under "HeroSortType2". Changing
    // the order of the parts would orphan the choices already stored.
    return Format("{0}{1}{2}", LocalPlayer()->szName, setting, _uiInven->_tabStatusNum);
}

void UIInvenSort::OptionLoad() {
    m_nAscendingType = Settings::instance->GetInt(KeyOf(kDirectionSetting));
    m_nSortType = Settings::instance->GetInt(KeyOf(kTypeSetting));
}

void UIInvenSort::ChooseDirection(int direction) {
    m_nAscendingType = direction;
    // Asc stands for larger first here and Desc for smaller first, in line with the click
    // handlers.
    uiSprietAsc->SetActive(direction == kLargerFirst);
    uiSprietDesc->SetActive(direction == kSmallerFirst);
}

bool UIInvenSort::IsOffered(int sortType) const {
    switch (_uiInven->_tabStatusNum) {
        case UIInventory::kCardTab: return sortType != LEVEL && sortType != ENCHANT && sortType != ITEMTYPE;
        case UIInventory::kGeneralTab: return sortType != BATTLEPOWER && sortType != ENCHANT;
        default: return true;
    }
}

}  // namespace halcyra
