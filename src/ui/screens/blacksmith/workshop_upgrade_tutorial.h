// What the level-up and enchant tutorials share: they close every screen, open the workshop on their tab, and their
// step buttons go on, hand the tab its material by its table index and press the tab's upgrade button for the
// player. The steps themselves are the data of their templates.
#pragma once

#include <string>

#include "ui/screens/progress/ui_tutorial_base.h"

namespace halcyra {

class UIBlackSmithTab;
class UIBlackSmith_Item;

class UIWorkshopUpgradeTutorial : public UITutorialBase {
public:
    static void Describe(Type<UIWorkshopUpgradeTutorial>& type);

    void StartTutorial() override;
    // Goes on once the player has chosen the item on the tab below.
    void ClickItem();
    // Hands the tab the material of the template's index; with no main item, or no such material, the tutorial
    // closes.
    void AddResourceItem();
    // The tab's own checks apply; the tutorial goes on whatever they say, and the tab's result view, once closed,
    // takes it one step further.
    void PressUpgrade();

    // A listed material row of the tab whose item has the table index.
    Ref<UIBlackSmith_Item> getItem(int index) const;

protected:
    // The tab's name among the workshop's tab buttons.
    virtual std::string TabName() const = 0;
    virtual Ref<UIBlackSmithTab> Tab() const = 0;
    virtual int MaterialIndex() const = 0;
    virtual void AddMaterial(const Ref<UIBlackSmith_Item>& row) = 0;
    virtual void PressTabButton() = 0;
};

}  // namespace halcyra
