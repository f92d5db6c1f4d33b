// The guild window: a start area for those without a guild, who found one or ask to join one, and for members the
// guild's header above its tabs (information, ranking, members), with the mark editor and the leave and dismiss boxes.
#pragma once

#include <string>
#include <vector>

#include "data/records/guild_data.h"
#include "ui/screens/common/tab_switcher.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Input;
class Label;
class Sprite;
class UIGuildBuffList;
class UIGuildCreatePage;
class UIGuildDonationPopup;
class UIGuildIntroPopup;
class UIGuildJoinPage;
class UIGuildMarkChange;
class UIGuildMemberList;
class UIGuildRaid;
class UIGuildRaidRanking;
class UIGuildRankList;
class GuildMember;

// One row of the week's most generous members.
class UIGuildInfoWeeklyItem : public Component {
public:
    static void Describe(Type<UIGuildInfoWeeklyItem>& type);

    void setData(const GuildMember& member);

    Ref<Sprite> classicon;
    Ref<Label> nameLabel;
    // What the member gave this week.
    Ref<Label> amountLabel;
};

class UIGuildMain : public TouchEffects<> {
public:
    static inline Ref<UIGuildMain> instance;

    static void Describe(Type<UIGuildMain>& type);

    // The tab that shows the members, whose new mark lights for a join request.
    static constexpr int kInfoTab = 0;
    static constexpr int kRankTab = 1;
    static constexpr int kMemberTab = 2;
    static constexpr int kBuffTab = 3;

    // --- From the guild answers ---

    void openbeginnigpage();
    void openinfopage(bool isRefresh);
    void setGuildInfo();
    void refreshGuildInfo();
    void refreshGuildExp();
    void refreshGuildMoney();
    void refreshGuildMemberCount();
    void RefreshMark();
    void RefreshText();
    void RefreshQuitMember(int pid);
    // 0 redraws every row.
    void refreshMember(int pid);
    void refreshWeeklyMember();
    void refreshRankList();
    void refreshSearchingList();
    void OpenIntro(const Shared<GuildData>& guild);
    void newinfoGuild(int tabnum, bool check);
    void SetRaidRankingActive(bool isActive);
    void refreshGBuff();

    // --- Buttons ---

    void ClickCreateGuildPage();
    void ClickJoinGuildPage();
    void SetTabInfo(const std::string& tabName);
    void clickGuildInfoNoice();
    void clickGuildInfoIntorduce();
    void sendGuildText();
    void clickGuildLeave();
    void guildDismiss();
    void guildLeave();
    void sendDisMiss();
    void closeDismissPopup();
    void SetJoinBit();
    void clickChangeMark();
    void clickGuildInfoDonation();
    void clickGuildInfoAttendance();
    void clickGuildInfoStore();
    void OpenGuildRaid();
    // Storage, achievements and history are not open yet.
    // Storage, achievements and history are not open yet.
    void clickGuildInfoStorage();
    void clickGuildInfoAchieve();
    void OpenHistory();
    // To the guild raid's entrance.
    void clickGuildRaid();

    // Whether the page is shown, for the pages inside the window.
    bool IsShowingJoinPage() const;
    bool IsShowingMemberPage() const;
    bool IsShowingMarkEditor() const;

    Ref<Node> beginningRoot;
    Ref<Node> beginningPage;
    Ref<UIGuildJoinPage> joinPage;
    Ref<UIGuildCreatePage> createPage;
    Ref<Node> infoPage;
    Tabs infoTabs;
    int curTabNum = kInfoTab;
    Ref<UIGuildMarkChange> markchangePage;

    Ref<Label> maininfoGuildNameLabel;
    Ref<Sprite> maininfoGuildMark1;
    Ref<Sprite> maininfoGuildMark2;
    Ref<Node> maininfoGuildNoMark;
    Ref<Label> maininfoGuildLevelLabel;
    Ref<Label> maininfoGuildExpLabel;
    Ref<Sprite> maininfoGuildExpBar;
    Ref<Label> maininfoGuildMasterLabel;
    Ref<Label> maininfoGuildTotalNumLabel;
    Ref<Label> maininfoGuildJoinNumLabel;
    Ref<Label> maininfoGuildRankLabel;
    Ref<Label> maininfoGuildGoldLabel;
    Ref<Label> maininfoGuildDiaLabel;
    Ref<Label> maininfoGuildLeaveBtnLabel;
    Ref<Node> maininfoAutojoin;
    Ref<Node> maininfojoin;

    Ref<Node> DismissPopup;
    Ref<Input> DismissPopupUiInput;
    Ref<Label> infoTabNoticeLabel;
    // Says that the text on show is still to be written.
    Ref<Label> infoTextEmptyLabel;
    // The notice's and the introduction's buttons, in the order of infoTextMode; the one shown stands selected.
    Tabs infoTextTabs;
    Ref<Input> infoTextInput;
    Ref<Node> infoTextEditor;  // the field with its submit button
    int infoTextMode = 0;      // 0 the notice, 1 the introduction

    Ref<UIGuildMemberList> memberList;
    Ref<UIGuildRankList> rankList;
    Ref<UIGuildBuffList> gbuffList;
    std::vector<Ref<UIGuildInfoWeeklyItem>> contributionRankitems;
    Ref<Label> weeklyEmptyLabel;
    Ref<UIGuildIntroPopup> introPopup;
    Ref<UIGuildDonationPopup> infoPopupDonation;
    Ref<UIGuildRaid> guildRaidRoot;
    Ref<UIGuildRaidRanking> raidRankingObj;

private:
    void OnCreate() override;
    void OnStart() override;

    void setTabData(int tabnum);
    // The text of the mode shown, in the label and, for the master, in the edit field.
    void ShowInfoText();
    void SetTextEditable(bool isEditable);
    bool IsMemberAboveApplicant() const;
    bool IsMaster() const;
};

}  // namespace halcyra
