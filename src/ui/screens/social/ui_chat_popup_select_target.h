// The chat window's choice of a whisper target: the player's friends, guild members, or a player found by name.
#pragma once

#include <string>

#include "data/records/members.h"
#include "ui/screens/common/row_list.h"
#include "ui/screens/common/tab_switcher.h"
#include "ui/shell/ui_popup_base.h"

namespace halcyra {

class Button;
class Grid;
class Input;
class Label;

class UIChatWisperListItem : public TouchEffects<> {
public:
    static void Describe(Type<UIChatWisperListItem>& type);

    void SetData(const BaseMember& memberData);
    // Makes this player the whisper target and switches the window to whispers.
    void ClickSelectBtn();

    Ref<Label> nameLabel;
    Ref<Button> selectBtn;
    Ref<Node> OffLabel;
    // The row's own copy; the next refill overwrites it.
    BaseMember data;
};

class UIChatPopupSelectTarget : public UIPopupBase {
public:
    static void Describe(Type<UIChatPopupSelectTarget>& type);

    enum Tab : int { kFriends, kGuild, kSearch };

    // Without a tab, as when the popup is shown, the friends.
    void ClickTab(Ref<Node> tab);
    void SendSearchNickName(const std::string& name);
    void ClickSearch();
    void OnRecvSearchNickName(const FriendMember& result);
    void OnRecvFriendError(int ErrorType);
    void OnRecvFriendLogin();
    void OnRecvFriendLogout();

    Tabs tabArray;
    int currTab = kFriends;
    Ref<Input> inputBox;
    // The search field's row, shown on the search tab in place of the hint.
    Ref<Node> searchRow;
    Ref<Node> hintLabel;
    Ref<Node> emptyLabel;  // over an empty friend or guild list
    Ref<Grid> CurrList;
    RowList<UIChatWisperListItem> rows{UI_TYPE::CHATWISPERLISTITEM, CurrList};
    Ref<UIChatWisperListItem> SearchResult;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    void Fill();
    void RefillFriends();
    void ClearSearch();
};

}  // namespace halcyra
