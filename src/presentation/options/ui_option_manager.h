// The options window: four pages of graphics, sound, system and account settings, one shown at a time.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "presentation/options/ui_option_base.h"

namespace halcyra {

class UIOptionManager : public Component {
public:
    enum OPTIONTAB : int { GRAPHIC, SOUND, SYSTEM, ACCOUNT };

    static inline Ref<UIOptionManager> instance;
    static void Describe(Type<UIOptionManager>& type);

    // The page tabs pass "0" to "3".
    void OnclickOptionTab(const std::string& name);

    // By OPTIONTAB.
    std::vector<Ref<UIOptionBase>> Options;
    int currTabIndex = -1;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
};

}  // namespace halcyra
