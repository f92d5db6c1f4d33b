#include "ui/screens/blacksmith/ui_black_smith_sort.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "data/records/item_data.h"
#include "data/util/battle_points.h"
#include "data/util/item_rules.h"
#include "data/util/message_names.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "engine/ui/tween.h"
#include "ui/shell/ui_game_menu.h"
#include "world/my_character.h"

namespace halcyra {
namespace {

enum class Key { Index, SubType, Grade, Class, BattlePoint, Level, Enchant };

// The keys of each sort, most significant first; the name always comes last.
const std::vector<Key> kOrders[] = {
    {Key::Index, Key::SubType, Key::Grade, Key::Class, Key::BattlePoint, Key::Level, Key::Enchant},
    {Key::BattlePoint, Key::SubType, Key::Grade, Key::Class, Key::Level, Key::Enchant},
    {Key::Level, Key::SubType, Key::Grade, Key::Class, Key::BattlePoint, Key::Enchant},
    {Key::Grade, Key::SubType, Key::Class, Key::BattlePoint, Key::Level, Key::Enchant},
    {Key::Enchant, Key::SubType, Key::Grade, Key::Class, Key::BattlePoint, Key::Level},
    {Key::SubType, Key::Grade, Key::Class, Key::BattlePoint, Key::Level, Key::Enchant},
};

template <class V>
int Compare(V x, V y) {
    return x < y ? -1 : (y < x ? 1 : 0);
}

uint64_t ValueOf(const ItemData& item, Key key) {
    switch (key) {
        case Key::Index: return static_cast<uint64_t>(item.index());
        case Key::SubType: return static_cast<uint64_t>(CommonUtil::ConvertItemSubType(item.sub_type));
        case Key::Grade: return static_cast<uint64_t>(item.grade);
        case Key::BattlePoint: return CommonUtil::GetItemBattlePoint(item);
        case Key::Level: return item.itemLevel;
        case Key::Enchant: return item.itemEnchat_Level;
        case Key::Class: return 0;
    }
    return 0;
}

// The player's own class counts as the highest.
int CompareClass(const ItemData& x, const ItemData& y) {
    if (x.userclass == y.userclass) return 0;
    const int own = static_cast<int>(MyCharacter::Class());
    if (y.userclass == own) return -1;
    if (x.userclass == own) return 1;
    return Compare(x.userclass, y.userclass);
}

char16_t FirstUnit(const ItemData& item) {
    const std::u16string name = ToUtf16(item.item_name);
    return name.empty() ? u'\0' : name.front();
}

// Negative when `a` comes first. Falling values first in direction 0, rising in direction 1; names rise in both.
int CompareItems(const ItemData& a, const ItemData& b, const std::vector<Key>& order, int direction) {
    const ItemData& x = direction == 1 ? a : b;
    const ItemData& y = direction == 1 ? b : a;
    for (const Key key : order) {
        const int result = key == Key::Class ? CompareClass(x, y) : Compare(ValueOf(x, key), ValueOf(y, key));
        if (result != 0) return result;
    }
    return Compare(FirstUnit(a), FirstUnit(b));
}

}  // namespace

HALCYRA_COMPONENT(UIBlackSmith_Sort);

void UIBlackSmith_Sort::Describe(Type<UIBlackSmith_Sort>& type) {
    type.Field("tabArr", &UIBlackSmith_Sort::tabArr);
    type.Field("uiSprietAsc", &UIBlackSmith_Sort::uiSprietAsc);
    type.Field("uiSprietDesc", &UIBlackSmith_Sort::uiSprietDesc);
    type.Method("OnClickAsce", &UIBlackSmith_Sort::OnClickAsce);
    type.Method("OnClickDesc", &UIBlackSmith_Sort::OnClickDesc);
    type.Method("ClickSortTab", &UIBlackSmith_Sort::ClickSortTab);
    type.Method("ClickClose", &UIBlackSmith_Sort::ClickClose);
}

void UIBlackSmith_Sort::Open(const std::vector<Shared<ItemData>>& list) {
    SetActive(true);
    m_list = list;
    OnClickAsce();
}

void UIBlackSmith_Sort::OnShow() {
    UIGameMenu::PushPopup(&GetNode());
    RestartTweens(&GetNode());
    for (size_t i = 0; i < tabArr.size(); ++i) tabArr[i]->SetOn(static_cast<int>(i) == m_nSortType);
}

void UIBlackSmith_Sort::OnClickAsce() {
    m_nAscendingType = 0;
    uiSprietAsc->SetActive(true);
    uiSprietDesc->SetActive(false);
}

void UIBlackSmith_Sort::OnClickDesc() {
    m_nAscendingType = 1;
    uiSprietAsc->SetActive(false);
    uiSprietDesc->SetActive(true);
}

// Toggles also tell when they go off; only the one that comes on chooses.
void UIBlackSmith_Sort::ClickSortTab(Ref<Node> goSelect) {
    if (const Ref<Toggle> toggle = goSelect->Get<Toggle>(); toggle && !toggle->IsOn()) return;
    const auto key = ParseNumber<int>(goSelect->Name());
    if (!key) return;
    m_nSortType = *key;
    if (InRange(tabArr, m_nSortType)) tabArr[m_nSortType]->SetOn(true);
}

void UIBlackSmith_Sort::ClickClose() {
    Sort(m_list, m_nSortType);
    CommonUtil::SendMSG(Messages::SetUIRefreshList, m_list);
    SetActive(false);
}

void UIBlackSmith_Sort::BaseSorting(std::vector<Shared<ItemData>>& list) const {
    Sort(list, 0);
}

// Another key leaves the order as it is.
void UIBlackSmith_Sort::Sort(std::vector<Shared<ItemData>>& list, int sortType) const {
    if (!InRange(kOrders, sortType)) return;
    const std::vector<Key>& order = kOrders[sortType];
    std::ranges::stable_sort(list, [&](const Shared<ItemData>& a, const Shared<ItemData>& b) {
        return CompareItems(*a, *b, order, m_nAscendingType) < 0;
    });
}

}  // namespace halcyra
