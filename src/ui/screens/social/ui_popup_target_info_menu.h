// The menu of actions on another player's character: information, whisper, party invite and request, friend request,
// trade and, for guild officers, guild invite. The HUD shows it when the target panel of a player is tapped.
#pragma once

#include "base/checked.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Label;
class ObjectData;
class Sprite;

class UIPopupTargetInfoMenu : public UIPopupBase {
public:
    static void Describe(Type<UIPopupTargetInfoMenu>& type);

    static constexpr float baseHeight = 45;

    void ClickChInfo();
    void ClickWisper();
    void ClickPartyInvite();
    void ClickPartyRequest();
    void sendPartyRequest();
    void ClickRequestFriend();
    void ClickTrade();
    void clickGuildInvite();
    void sendGuildinvite();
    void ClickClose();

    Ref<Sprite> Bg;
    Ref<Node> guildInviteBtn;
    Ref<Label> nameLabel;

private:
    void OnShow() override;
    void Update() override;

    // The current target, and the character the player picked by touch.
    static Shared<ObjectData> Target();
    static Shared<ObjectData> PickedTarget();
};

}  // namespace halcyra
