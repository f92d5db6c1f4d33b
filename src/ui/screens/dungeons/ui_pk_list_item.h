// One row of the PK window: a player whom the player killed (a taunt) or who killed the player (a revenge teleport,
// and on a guild member's screen a guild revenge request).
#pragma once

#include "base/date_time.h"
#include "data/records/members.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;

class UIPKListItem : public Component {
public:
    static void Describe(Type<UIPKListItem>& type);

    void SetData(const BlackListMember& member);
    // A taunt on a kill row, a revenge on a death row.
    void ClickTauntBtn();
    void Request_Guild_Revenge();
    // The confirmation's answer: sends the request for the opponent that the box was opened for.
    void SendRevenge();

    int O_PID = 0;
    uint8_t win = 0;
    DateTime pkTime;
    BlackListMember memberData;

private:
    Ref<Sprite> Bg;
    Ref<Sprite> CharIcon;
    Ref<Sprite> winIcon;
    Ref<Sprite> guildIcon;
    Ref<Sprite> btnIcon;
    Ref<Label> nameLabel;
    Ref<Label> timeLabel;
    Ref<Node> GuildRevengeBtn;
    std::string guildMarkSprite_;
    int revengeAskedFor_ = 0;
};

}  // namespace halcyra
