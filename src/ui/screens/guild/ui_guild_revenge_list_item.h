// One entry of the guild's revenge list: the target, the time it has left, and who accepted it.
#pragma once

#include "data/records/members.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Sprite;

class UIGuildRevengeList_Item : public Component {
public:
    static void Describe(Type<UIGuildRevengeList_Item>& type);

    void SetMember(const Shared<GuildRevengeMember>& data);
    void RequestAccpet();
    // The confirmation's answer, for the target that the box was opened for.
    void SendAccept();
    void RequestRevengeTel();

    Shared<GuildRevengeMember> memberData;

private:
    void Update() override;

    Ref<Label> levelLabel;
    Ref<Sprite> classicon;
    Ref<Label> nameLabel;
    Ref<Label> timeLabel;
    Ref<Label> accepterNameLabel;
    Ref<Node> accpetBtn;
    Ref<Node> revengeBtn;
    Ref<Node> otherRevenge;
    int acceptAskedFor_ = 0;
};

}  // namespace halcyra
