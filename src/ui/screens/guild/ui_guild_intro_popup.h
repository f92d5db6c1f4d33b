// Shows another guild's introduction.
#pragma once

#include "data/records/guild_data.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Label;
class Sprite;

class UIGuildIntroPopup : public UIPopupBase {
public:
    static void Describe(Type<UIGuildIntroPopup>& type);

    // The record is read only during the call; the popup keeps nothing of it but what its sprites
    // and labels show.
    void openIntro(const Shared<GuildData>& guild);
    void clickCancel();

    Ref<Sprite> mark1;
    Ref<Sprite> mark2;
    Ref<Label> titleLabel;
    Ref<Label> text;
};

}  // namespace halcyra
