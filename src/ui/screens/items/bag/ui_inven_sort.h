// The bag's sort popup, which owns the order of its list. Each tab of each character keeps its own choice.
#pragma once

#include "ui/screens/common/tab_switcher.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class UIInventory;

// A choice is stored, and takes effect, when the popup is hidden.
class UIInvenSort : public UIPopupBase {
public:
    enum SORTTABINFO : int { BASE, BATTLEPOWER, LEVEL, GRADE, ENCHANT, ITEMTYPE };

    static void Describe(Type<UIInvenSort>& type);

    // Reads the stored choice of the bag's tab.
    void OptionLoad();
    // Orders the bag's list by the choice. The usual order starts from the bag's own order of its items.
    void _CheckSortType();

    void OnOpen() { SetActive(true); }
    void ClickClose() { Hide(); }
    void ClickSortTab(Ref<Node> goSelect);
    // Larger values first, and smaller ones first.
    void OnClickAsce() { ChooseDirection(kLargerFirst); }
    void OnClickDesc() { ChooseDirection(kSmallerFirst); }

private:
    static constexpr int kLargerFirst = 0;
    static constexpr int kSmallerFirst = 1;

    void OnShow() override;
    void OnHide() override;

    std::string KeyOf(std::string_view setting) const;
    void ChooseDirection(int direction);
    bool IsOffered(int sortType) const;

    Ref<UIInventory> _uiInven;
    Ref<Sprite> uiSprietAsc;
    Ref<Sprite> uiSprietDesc;
    Tabs tabArray;
    std::vector<Ref<Sprite>> tabNonActiveSprs;
    int m_nSortType = BASE;
    int m_nAscendingType = kLargerFirst;
};

}  // namespace halcyra
