/*
 * Turns the chosen tab into the craft type whose recipes the station lists. The first frame and
 * each later tap take the same path: curTabNum is set, the tabs are redrawn from it, and the craft
 * type is stored before the list is built.
 */
#include "ui/screens/blacksmith/ui_item_craft.h"

#include "base/checked.h"
#include "net/network_send.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra {

HALCYRA_COMPONENT(UIItemCraft);

void UIItemCraft::Describe(Type<UIItemCraft>& type) {
    type.Base<UICraftStation>();
    type.Field("tabs", &UIItemCraft::tabs);
    type.Method("clickTab", &UIItemCraft::clickTab);
}

void UIItemCraft::OnCreate() {
    instance = this;
    restSeconds = kRestSeconds;
}

void UIItemCraft::OnStart() {
    UICraftStation::OnStart();
    Network_Send::instance->C2G_SYSTEM_GUIDE_ACCEPT(kCraftGuide);
    // tabNum is a position in tabs, while curTabNum takes the tabnum that the tab there carries; a
    // position out of range falls back to MATERIAL.
    curTabNum = isOpenEvent && InRange(tabs, tabNum) ? tabs[tabNum]->tabnum : MATERIAL;
    ShowTabs();
    SetCraftType(curTabNum);
    SetItemList(true);
}

// The chosen recipe stays shown under another category.
void UIItemCraft::clickTab(Ref<Node> tabObject) {
    const Ref<UITabBase> tab = tabObject ? tabObject->Get<UITabBase>() : nullptr;
    // A tap on the current tab ends here, without rebuilding the list.
    if (!tab || tab->tabnum == curTabNum) return;
    curTabNum = tab->tabnum;
    ShowTabs();
    SetCraftType(curTabNum);
    SetItemList(true);
}

void UIItemCraft::ShowTabs() {
    for (const Ref<UITabBase>& tab : tabs) {
        if (tab->tabnum == curTabNum) {
            tab->Active();
        } else {
            tab->NonActive();
        }
    }
}

}  // namespace halcyra
