/*
 * Leaves at most one tab of a list active, checking and storing the number of a switch before any
 * tab is changed.
 */
#include "ui/screens/common/tab_switcher.h"

#include "base/checked.h"
#include "base/numbers.h"

namespace halcyra {

void SelectTab(const Tabs& tabs, int number) {
    for (int i = 0; i < std::ssize(tabs); ++i) {
        if (i != number) tabs[i]->NonActive();
    }
    if (InRange(tabs, number)) tabs[number]->Active();
}

bool SwitchTab(const Tabs& tabs, int& current, int number) {
    if (number == current || !InRange(tabs, number)) return false;
    current = number;
    SelectTab(tabs, number);
    return true;
}

bool SwitchTab(const Tabs& tabs, int& current, std::string_view name) {
    // Text that is no number becomes `current`, which the other overload refuses as no change.
    return SwitchTab(tabs, current, ParseNumber<int>(name).value_or(current));
}

}  // namespace halcyra
