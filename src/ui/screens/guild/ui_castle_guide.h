// The guide to the siege, which the player may hide for the rest of the day.
#pragma once

#include "ui/screens/common/tab_switcher.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class UICastleGuide : public TouchEffects<> {
public:
    static void Describe(Type<UICastleGuide>& type);

    // The stored day on which the player last hid the guide: month × 100 + day of the server's date, or 0.
    static constexpr const char* kHiddenOnKey = "CheckReShowCastleGuide";
    // Whether the player hid the guide today.
    static bool IsHiddenToday();

    void clickGuideTab(const std::string& name);
    void ExitBtn();
    void CheckReShowCastleGuide();

    Tabs guideTabs;
    int _curGuideTabNum = 0;
    Ref<UITabBase> checkReShowTab;
    int ReShowCheck = 0;

private:
    void OnCreate() override;
};

}  // namespace halcyra
