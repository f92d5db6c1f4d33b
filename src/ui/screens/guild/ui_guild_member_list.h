// The guild window's member page: every member and applicant, and for the master the actions on the one selected,
// in a bar under its row.
#pragma once

#include <string>
#include <vector>

#include "data/records/members.h"
#include "ui/screens/common/row_list.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;
class ScrollView;
class Sprite;

class UIGuildMemberListItem : public TouchEffects<> {
public:
    static void Describe(Type<UIGuildMemberListItem>& type);

    void SetData(const Shared<GuildMember>& member);
    void clickitem();

    Ref<Label> rankLabel;
    Ref<Sprite> rankicon;
    Ref<Label> levelLabel;
    Ref<Label> nameLabel;
    Ref<Label> pointLabel;
    Ref<Label> connectLabel;
    Ref<Node> checkBox;
    Ref<Node> attendanceObj;
    Ref<Label> revengeCountLabel;
    int member_PID = 0;
    std::string member_Name;
    int member_Rank = 0;
};

class UIGuildMemberList : public TouchEffects<> {
public:
    static void Describe(Type<UIGuildMemberList>& type);

    // The row slot: a row, or the button bar, takes one.
    static constexpr float kRowHeight = 60;

    void SetList();
    void RefreshMember(int pid);
    void selecitem(const Ref<UIGuildMemberListItem>& item);

    void clickMemberGradeSet();
    void clickAuthorityBtn(const std::string& name);
    void closeAuthorityPopup();
    void masterChange();
    void clickGuildBan();
    void sendGuildBan();
    void clickGuildAccept();
    void sendGuildAccept();
    void clickGuildRefuse();
    void sendGuildRefuse();

    Ref<Grid> listRoot;
    Ref<ScrollView> scrollView;
    RowList<UIGuildMemberListItem> memberitemList{UI_TYPE::GUILDMEMBERLISTITEM, listRoot};
    Ref<UIGuildMemberListItem> currSelectitem;
    Ref<Node> btnRoot;
    std::vector<Ref<Node>> masterBtns;
    Ref<Node> gradesetPopupObj;
    int oldPID = 0;

private:
    void OnShow() override { SetList(); }

    void HideButtons();
    // The selected member's record, or null.
    Shared<GuildMember> Selected() const;
};

}  // namespace halcyra
