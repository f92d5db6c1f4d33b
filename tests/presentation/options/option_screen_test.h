// The fixture for tests of the options window's pages: the window open on its first page, played by taps.
#pragma once

#include <string_view>

#include "engine/ui/slider.h"
#include "presentation/options/option_manager.h"
#include "presentation/sound/sound_manager.h"
#include "support/screen_test.h"
#include "ui/shell/ui_tab_base.h"

namespace halcyra::test {

class OptionScreenTest : public ScreenTest {
protected:
    OptionScreenTest() {
        sound = Node::Create("Sound")->Add<SoundManager>();
        menu->OpenMenu(UI_TYPE::OPTION);
        Step(2);
    }

    // The row's tab that is selected, or -1.
    int Selected(std::string_view row) {
        int selected = -1;
        const Ref<Node> tabs = Find(row);
        for (int i = 0; i < tabs->ChildCount(); ++i) {
            const Ref<UITabBase> tab = tabs->Child(i)->Get<UITabBase>();
            if (tab && tab->IsChecked()) selected = selected == -1 ? i - 1 : -2;
        }
        return selected;
    }

    void Slide(std::string_view slider, float value) {
        const Ref<Slider> widget = Find(slider)->Get<Slider>();
        widget->SetValue(value);
        Step();
    }

    Ref<SoundManager> sound;
    OptionManager& options = *OptionManager::instance;
};

}  // namespace halcyra::test
