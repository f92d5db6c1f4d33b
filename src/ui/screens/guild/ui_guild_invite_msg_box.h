// Asks whether to accept an invitation to a guild. Every invitation gets one answer: a box that goes away unanswered
// refuses.
#pragma once

#include <string>

#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;

class UIGuildInviteMsgBox : public TouchEffects<> {
public:
    static void Describe(Type<UIGuildInviteMsgBox>& type);

    void openMsgBox(int invitePID, const std::string& guildName);
    void clickAccept();
    void clickRefuse();

    Ref<Label> textLabel;
    int invite_PID = 0;
    bool isClick = false;

private:
    void OnStart() override;
    void OnHide() override;
};

}  // namespace halcyra
