/*
 * Switches the quest window between the story page, a missions page shared by the tabs in between,
 * and the hunting page. Starting loads the mission groups before the first page is shown, opens
 * the story tab and fills the hunting page while it is hidden. A click changes the state of the
 * old and the new tab, then shows the page and has it build its list again.
 */
#include "ui/screens/progress/ui_quest_top.h"

#include "base/numbers.h"
#include "data/util/nodes.h"
#include "ui/screens/progress/ui_quest_hunt.h"
#include "ui/screens/progress/ui_quest_menu.h"
#include "ui/screens/progress/ui_quest_sub_menu.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra {

HALCYRA_COMPONENT(UIQuestTop);

void UIQuestTop::Describe(Type<UIQuestTop>& type) {
    type.Base<TouchEffects<>>();
    type.Field("mainMenu", &UIQuestTop::mainMenu);
    type.Field("subMenu", &UIQuestTop::subMenu);
    type.Field("huntMenu", &UIQuestTop::huntMenu);
    type.Field("typeTab", &UIQuestTop::typeTab);
    type.Method("ClicTypeTab", &UIQuestTop::ClicTypeTab);
    type.Method("BtnEffectTab", &UIQuestTop::BtnEffectTab);
}

void UIQuestTop::OnCreate() {
    instance = this;
}

void UIQuestTop::OnStart() {
    for (const Ref<UITabBase>& tab : typeTab) tab->NonActive();
    subMenu->DataLoading();
    currTypeTab = kStoryTab;
    if (!typeTab.empty()) typeTab[kStoryTab]->Active();
    ShowPage(kStoryTab);
    // Hidden, the hunting page still marks its tab when a quest waits for its claim.
    huntMenu->setList();
}

void UIQuestTop::OnDestroy() {
    // The missions decide the menu's mark last.
    if (huntMenu) huntMenu->checknewinfo();
    if (subMenu) subMenu->NewinfoAllCheck();
}

void UIQuestTop::ClicTypeTab(const std::string& name) {
    const int tab = ParseNumber<int>(name).value_or(currTypeTab);
    // A name that is not a number becomes the current tab and is ignored here, as is a position
    // without a tab.
    if (tab == currTypeTab || !InRange(typeTab, tab)) return;
    typeTab[currTypeTab]->CheckTab();
    typeTab[tab]->CheckTab();
    // Must be set before ShowPage: the missions page works out its period from currTypeTab in
    // LoadList, so tab 2 would otherwise list the period of the tab just left.
    currTypeTab = tab;
    ShowPage(tab);
    if (tab == kHuntingTab) huntMenu->Open();
}

void UIQuestTop::ShowPage(int tab) {
    mainMenu->SetActive(tab == kStoryTab);
    subMenu->SetActive(tab != kStoryTab && tab != kHuntingTab);
    huntMenu->SetActive(tab == kHuntingTab);
    if (tab == kStoryTab) {
        mainMenu->LoadList();
    } else if (tab != kHuntingTab) {
        subMenu->LoadList();
    }
}

void UIQuestTop::BtnEffectTab(Ref<Node> obj) {
    PlayTabEffect(obj, {0, 32, 0}, {0.9F, 1, 1}, kOne);
}

void UIQuestTop::hunticonSetNew(bool set) {
    // Without a hunting tab, or without a child named "new" on it, the call does nothing.
    if (!InRange(typeTab, kHuntingTab)) return;
    if (const Ref<Node> mark = CommonUtil::FindChild(&typeTab[kHuntingTab]->GetNode(), "new")) mark->SetActive(set);
}

}  // namespace halcyra
