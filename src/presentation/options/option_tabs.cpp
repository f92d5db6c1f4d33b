/*
 * Selects tabs in a row and flips single check tabs, with the caller holding the selected index.
 * ShowTabRow sets the state of each tab outright, while ChooseTab flips just two and so relies on
 * current matching what is shown.
 */
#include "presentation/options/option_tabs.h"

#include "presentation/options/option_manager.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra {

bool IsTab(const OptionTabs& tabs, int index) {
    return index >= 0 && index < static_cast<int>(tabs.size()) && tabs[index];
}

void ShowTabRow(const OptionTabs& tabs, int& current, int value) {
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        if (!tabs[i]) continue;
        if (i == value) {
            tabs[i]->Active();
        } else {
            tabs[i]->NonActive();
        }
    }
    current = value;
}

bool ChooseTab(const OptionTabs& tabs, int& current, int value, TabFlip flip) {
    if (value == current) return false;
    // The index moves between the two flips: going from 1 to 3 flips tab 1, then tab 3.
    if (IsTab(tabs, current)) ((*tabs[current]).*flip)();
    current = value;
    if (IsTab(tabs, current)) ((*tabs[current]).*flip)();
    return true;
}

int FlipCheckTab(const Ref<UITabBase>& tab) {
    if (!tab) return 0;
    tab->CheckTab();
    return tab->IsChecked() ? OptionManager::ON : OptionManager::OFF;
}

void ShowCheckTab(const Ref<UITabBase>& tab, int value) {
    if (!tab) return;
    if (value == OptionManager::ON) {
        tab->Active();
    } else {
        tab->NonActive();
    }
}

}  // namespace halcyra
