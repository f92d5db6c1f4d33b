// One row of the friend window: a player of one of the friend lists, with the buttons that act on that player.
#pragma once

#include <array>
#include <string>

#include "data/records/members.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Button;
class Label;
class Sprite;

// The friend window's tabs; each also names the list that it shows.
enum FRIEND_TABINFO : int {
    FRIEND_TABINFO_LIST,
    FRIEND_TABINFO_RECV,
    FRIEND_TABINFO_REQUEST,
    FRIEND_TABINFO_RECOMMEND,
};

class UIFriendCharacterItemInfo : public TouchEffects<> {
public:
    static void Describe(Type<UIFriendCharacterItemInfo>& type);

    // The buttons, by what they do; the first three and the last show on the friend tab.
    enum Entry : size_t { kParty, kGivePoints, kDelete, kAccept, kRefuse, kWithdraw, kRequest, kCollectPoints };

    void Init(int tab, const FriendMember& member);
    void RecvFriendLogin();
    void RecvFriendLogout(int64_t logoutTime);
    void RecvFriendShipSendState(int state);
    void RecvFriendShipRecvState(int state);

    // With `MsgOff` the friend window's bulk actions call them, and the row says nothing of its own.
    void ClickSendParty();
    void ClickSnedFriendShipSend(bool MsgOff);
    void ClickSnedFriendShipRecv(bool MsgOff);
    void ClickSendDeleteFriend();
    void ClickSendAccept(bool MsgOff);
    void ClickSendRefuse(bool MsgOff);
    void ClickSendCancel(bool MsgOff);
    void ClickSendRecommendRequest(bool MsgOff);

    int FriendPID = 0;
    FriendMember listData;
    Ref<Label> connectLabel;
    Ref<Label> NickNameLabel;
    Ref<Label> LevelLabel;
    Ref<Label> ClassLabel;
    Ref<Sprite> ChIconSpr;
    std::vector<Ref<Button>> btnArray;

private:
    void PlaceUnderName(const Vec3& namePlace);
    void ShowButtons(int tab);
    void ShowButton(Entry entry);
    void SetPointSprite(Entry entry, bool isLit);
    Ref<Button> ButtonAt(Entry entry) const;

    Vec3 levelPlace;
    Vec3 classPlace;
    bool underNamePlaced = false;
};

}  // namespace halcyra
