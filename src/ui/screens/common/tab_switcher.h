// Switches between the tabs of a screen. A tab's node is named by its number, and its page is its `LinkObj`.
//
//     <TabButton name="1" bind="tabs" text="상점" LinkObj="Shop" onClick="ClickTab(name)"/>
//
//     void UIShop::ClickTab(const std::string& name) {
//         if (SwitchTab(tabs, curTab, name)) ShowGoods();
//     }
#pragma once

#include <string_view>
#include <vector>

#include "ui/shell/ui_tab_base.h"

namespace halcyra {

using Tabs = std::vector<Ref<UITabBase>>;

// Selects that tab after deselecting the others; a number that is no tab's leaves none selected.
void SelectTab(const Tabs& tabs, int number);

// Selects another tab and stores its number in `current`. False, with no change, for the current tab and for what is
// no tab.
bool SwitchTab(const Tabs& tabs, int& current, int number);
bool SwitchTab(const Tabs& tabs, int& current, std::string_view name);

}  // namespace halcyra
