/*
 * The base start runs first, then the first listed recipe is tapped through its own row.
 * OpenCraftUI is registered by name and, once called, hides the current step and moves on.
 */
#include "ui/screens/blacksmith/ui_craft_tutorial.h"

#include "ui/screens/blacksmith/ui_craft_item.h"
#include "ui/screens/blacksmith/ui_item_craft.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {

HALCYRA_COMPONENT(UICraftTutorial);

void UICraftTutorial::Describe(Type<UICraftTutorial>& type) {
    type.Base<UITutorialBase>();
    type.Method("OpenCraftUI", &UICraftTutorial::OpenCraftUI);
}

void UICraftTutorial::StartTutorial() {
    UITutorialBase::StartTutorial();
    const Ref<UIItemCraft> craft = UIItemCraft::instance;
    // An empty list has no first row to dereference, so nothing is chosen then.
    if (craft && !craft->uilist.empty()) (*craft->uilist.begin())->OnClickItem();
}

void UICraftTutorial::OpenCraftUI() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::CRAFT);
    HideCurrentStep();
    NextCall();
}

}  // namespace halcyra
