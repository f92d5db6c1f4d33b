// What the level-up and enchant tutorials share: they close every screen and open the workshop on their tab; every
// step waits for a tap anywhere, and the buttons of the steps' copies go on, choose the item, hand the tab its
// material by its table index and press the tab's upgrade button for the player. The steps themselves are the data of
// their templates.
#pragma once

#include <string>

#include "ui/screens/progress/ui_tutorial_base.h"

namespace halcyra {

class ItemData;
class UIBlackSmithTab;
class UIBlackSmith_Item;

class UIWorkshopUpgradeTutorial : public UITutorialBase {
public:
    static void Describe(Type<UIWorkshopUpgradeTutorial>& type);

    void StartTutorial() override;
    // The step that shows the list goes on.
    void ClickItem();
    // A hook of the step after the list: the page lets no tap through to the list, so the tutorial chooses the item
    // for the player, the first one listed that is not itself the material and that the upgrade cannot harm, when the
    // tab has none yet. With no such item it chooses none, and the upgrade button's checks tell the player so.
    void ChooseItem();
    // Hands the tab its material and goes on; with no material to hand it only goes on, and the upgrade button's
    // checks then tell the player what is missing.
    void AddResourceItem();
    // The tab's own checks apply; the tutorial goes on whatever they say, and the tab's result view, once closed,
    // takes it one step further.
    void PressUpgrade();

    // A listed material row of the tab whose item has the table index.
    Ref<UIBlackSmith_Item> getItem(int index) const;
    // Shown with the step that shows the list, and hidden with it.
    void ShowInven() { SetInven(true); }
    void HideInven() { SetInven(false); }

    // An extra object of the template that the step showing the list shows with its own.
    Ref<Node> invenObj;

protected:
    // The tab's name among the workshop's tab buttons.
    virtual std::string TabName() const = 0;
    virtual Ref<UIBlackSmithTab> Tab() const = 0;
    virtual int MaterialIndex() const = 0;
    // The listed row that the material step hands the tab: that of the template's index.
    virtual Ref<UIBlackSmith_Item> MaterialToHand() const { return getItem(MaterialIndex()); }
    virtual void AddMaterial(const Ref<UIBlackSmith_Item>& row) = 0;
    virtual void AddMain(const Ref<UIBlackSmith_Item>& row) = 0;
    virtual void PressTabButton() = 0;
    // Whether the tutorial may put this item on the tab unasked.
    virtual bool MayChoose(const ItemData&) const { return true; }

private:
    void SetInven(bool state);
};

}  // namespace halcyra
