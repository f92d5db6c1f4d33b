// The rows of tabs and the check tabs that the option pages share.
#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace halcyra {

class UITabBase;

using OptionTabs = std::vector<Ref<UITabBase>>;
using TabFlip = void (UITabBase::*)();

// The row has a tab at that index.
bool IsTab(const OptionTabs& tabs, int index);
// In a row of tabs one is selected, and tab k stands for the option's value k. This selects the tab of the stored
// value, and only that one.
void ShowTabRow(const OptionTabs& tabs, int& current, int value);
// Flips the selected tab and the new one. False, with no change, for the selected value.
bool ChooseTab(const OptionTabs& tabs, int& current, int value, TabFlip flip);

// Flips a check tab, and gives 1 when its check image is shown afterwards.
int FlipCheckTab(const Ref<UITabBase>& tab);
// Active for 1, NonActive for anything else.
void ShowCheckTab(const Ref<UITabBase>& tab, int value);

}  // namespace halcyra
