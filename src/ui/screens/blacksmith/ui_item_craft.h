// The item craft screen: the craft station with category tabs. The event offer opens it on one of its tabs.
#pragma once

#include "ui/screens/blacksmith/ui_craft_station.h"
#include "ui/screens/common/tab_switcher.h"

namespace halcyra {

class UIItemCraft : public UICraftStation {
public:
    static inline Ref<UIItemCraft> instance;
    // The categories of the tabs.
    static constexpr int MATERIAL = 2;
    static constexpr int CONSUME = 3;
    static constexpr int EVENT = 4;
    static constexpr int kCraftGuide = 9;
    // The make buttons rest this long after each request.
    static constexpr float kRestSeconds = 2;

    static void Describe(Type<UIItemCraft>& type);

    // A category tab's button.
    void clickTab(Ref<Node> tabObject);

    // Set by the event offer before the screen's first frame: open on the tab of that number.
    bool isOpenEvent = false;
    int tabNum = 0;
    int curTabNum = MATERIAL;
    Tabs tabs;

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowTabs();
};

}  // namespace halcyra
