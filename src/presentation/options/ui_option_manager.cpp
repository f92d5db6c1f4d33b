/*
 * Switches between the option pages by number: the tab's text is parsed, the page shown before is
 * closed, the new one is opened, and currTabIndex keeps the choice.
 */
#include "presentation/options/ui_option_manager.h"

#include "base/numbers.h"

namespace halcyra {

HALCYRA_COMPONENT(UIOptionManager);

void UIOptionManager::Describe(Type<UIOptionManager>& type) {
    type.Field("Options", &UIOptionManager::Options);
    type.Method("OnclickOptionTab", &UIOptionManager::OnclickOptionTab);
}

void UIOptionManager::OnStart() {
    for (const Ref<UIOptionBase>& page : Options) {
        if (page) page->OnClose();
    }
    OnclickOptionTab("0");
}

void UIOptionManager::OnclickOptionTab(const std::string& name) {
    const auto tab = ParseNumber<int>(name);
    // The page already shown is refused too, so its own tab does not open it twice.
    if (!tab || *tab < 0 || *tab >= static_cast<int>(Options.size()) || *tab == currTabIndex) return;
    if (currTabIndex >= 0 && Options[currTabIndex]) Options[currTabIndex]->OnClose();
    currTabIndex = *tab;
    if (Options[currTabIndex]) Options[currTabIndex]->Open();
}

}  // namespace halcyra
