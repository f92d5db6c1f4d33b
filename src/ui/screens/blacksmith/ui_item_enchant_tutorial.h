// The enchant tab's tutorial: it chooses an unenchanted item on the tab for the player, puts the scroll of its template
// on it and presses the enchant button; the result's close, or a tap, ends it.
#pragma once

#include "ui/screens/blacksmith/workshop_upgrade_tutorial.h"

namespace halcyra {

class UIItemEnchantTutorial : public UIWorkshopUpgradeTutorial {
public:
    static void Describe(Type<UIItemEnchantTutorial>& type);

    void ClickEnchant() { PressUpgrade(); }

    // The table index of the scroll that the tutorial hands the tab.
    int scrollIndex = 0;

protected:
    std::string TabName() const override { return "1"; }
    Ref<UIBlackSmithTab> Tab() const override;
    int MaterialIndex() const override { return scrollIndex; }
    void AddMaterial(const Ref<UIBlackSmith_Item>& row) override;
    void AddMain(const Ref<UIBlackSmith_Item>& row) override;
    void PressTabButton() override;
    // A failed enchant takes a level off the item, so the tutorial chooses only an item that has none to lose.
    bool MayChoose(const ItemData& item) const override;
};

}  // namespace halcyra
