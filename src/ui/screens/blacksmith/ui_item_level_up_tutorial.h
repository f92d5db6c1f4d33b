// The level-up tab's tutorial: it chooses an item on the tab for the player, puts the material of its template on
// it, or a plain piece of that material's grade from a bag that holds none of it, and presses the level-up button;
// the result's close, or a tap, ends it.
#pragma once

#include "ui/screens/blacksmith/workshop_upgrade_tutorial.h"

namespace halcyra {

class UIItemLevelUpTutorial : public UIWorkshopUpgradeTutorial {
public:
    static void Describe(Type<UIItemLevelUpTutorial>& type);

    void ClickLevelup() { PressUpgrade(); }

    // The table index of the material that the tutorial hands the tab.
    int tutorialItemIndex2 = 0;

protected:
    std::string TabName() const override { return "0"; }
    Ref<UIBlackSmithTab> Tab() const override;
    int MaterialIndex() const override { return tutorialItemIndex2; }
    Ref<UIBlackSmith_Item> MaterialToHand() const override;
    void AddMaterial(const Ref<UIBlackSmith_Item>& row) override;
    void AddMain(const Ref<UIBlackSmith_Item>& row) override;
    void PressTabButton() override;
};

}  // namespace halcyra
