#include "ui/screens/blacksmith/ui_item_level_up_tutorial.h"

#include "ui/screens/blacksmith/ui_black_smith_levelup.h"

namespace halcyra {

HALCYRA_COMPONENT(UIItemLevelUpTutorial);

void UIItemLevelUpTutorial::Describe(Type<UIItemLevelUpTutorial>& type) {
    type.Base<UIWorkshopUpgradeTutorial>();
    type.Field("tutorialItemIndex2", &UIItemLevelUpTutorial::tutorialItemIndex2);
    type.Method("ClickLevelup", &UIItemLevelUpTutorial::ClickLevelup);
}

Ref<UIBlackSmithTab> UIItemLevelUpTutorial::Tab() const {
    return UIBlackSmith_Levelup::instance;
}

void UIItemLevelUpTutorial::AddMaterial(const Ref<UIBlackSmith_Item>& row) {
    UIBlackSmith_Levelup::instance->AddResourceItem(row);
}

void UIItemLevelUpTutorial::AddMain(const Ref<UIBlackSmith_Item>& row) {
    UIBlackSmith_Levelup::instance->AddSourceItem(row);
}

void UIItemLevelUpTutorial::PressTabButton() {
    UIBlackSmith_Levelup::instance->OnLevelUpClick();
}

}  // namespace halcyra
