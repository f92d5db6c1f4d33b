// The page on which a player founds a guild under a name that the rules allow.
#pragma once

#include <string_view>

#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Input;
class Label;

class UIGuildCreatePage : public UIPopupBase {
public:
    static void Describe(Type<UIGuildCreatePage>& type);

    // Shows the first rule that the name breaks and answers false; true for a name that may be sent.
    static bool CheckNewGuildName(std::string_view name);

    void clickCreateGuild();
    void clickCancel();

    Ref<Input> inputBox;
    Ref<Label> createLabel;

protected:
    void OnCreate() override;
    void OnHide() override;
};

}  // namespace halcyra
