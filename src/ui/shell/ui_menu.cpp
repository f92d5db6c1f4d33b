/*
 * Runs the main menu while it is open. Button handlers pass a screen type to UIGameMenu, some of
 * them clearing that screen's news on the HUD first. The marks come from the HUD's UiMenuNewList,
 * matched to buttons through keywords in their names. OnCreate looks up the castle's weekly
 * schedule, and Update combines it with the state held by GuildManager to redraw the siege clock.
 * OnStart hides the quest panel and changes the HUD's menu icon; OnHide puts both back.
 */
#include "ui/shell/ui_menu.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_quest.h"
#include "ui/shell/outside_services.h"
#include "ui/shell/ui_game_menu.h"
#include "world/guild/castle_week.h"
#include "world/guild/guild_manager.h"

namespace halcyra {
namespace {

constexpr int kNotAvailableText = 6101;
constexpr int kForumHeightPercent = 60;
constexpr Color kBidColor{1, 0, 0, 1};
constexpr Color kWarColor = Color::FromBytes(255, 192, 0);

// Links a screen's news to the menu buttons whose names contain the keyword. A screen without a
// row here, such as FRIEND, lights no mark in this menu even when it has news.
constexpr std::pair<UI_TYPE, std::string_view> kKeywords[] = {
    {UI_TYPE::SKILL, "skill"},       {UI_TYPE::STORE, "shop"},
    {UI_TYPE::QUEST, "quest"},       {UI_TYPE::BLACKSMITH, "blacksmith"},
    {UI_TYPE::CRAFT, "itemCraft"},   {UI_TYPE::ACHIEVEMENT, "achievement"},
    {UI_TYPE::TRAINING, "training"}, {UI_TYPE::CHALLENGE, "challenge"},
    {UI_TYPE::BATTLE, "PVP"},        {UI_TYPE::GURDIANBOOK, "guardian_collection"},
    {UI_TYPE::RAID, "raid"},         {UI_TYPE::GUILD, "guild"},
    {UI_TYPE::COSTUME, "costume"},
};

void ShowNewMark(const Ref<Node>& button, bool isShown) {
    if (const Ref<Node> mark = CommonUtil::FindChild(button, "new")) mark->SetActive(isShown);
}

// Gives the HUD's menu button, which is empty when there is none.
Ref<Node> SetHudMenuIcon(std::string_view spriteName) {
    if (!UIGame::instance) return {};
    for (const Ref<Node>& button : UIGame::instance->arrSingleHideUI) {
        // Empty entries are passed over, and the first Btn_Menu ends the search.
        if (!button || button->Name() != "Btn_Menu") continue;
        const Ref<Sprite> icon = button->Find("Sprite")->Get<Sprite>();
        icon->SetSprite(spriteName);
        icon->FitContent();
        return button;
    }
    return {};
}

void ClearNews(UI_TYPE screen) {
    if (UIGame::instance) UIGame::instance->UIMenuNewInfo(screen, false, false);
}

// A time of the castle's week, placed on the castle clock.
DateTime OnCastleWeek(int weekday, int hour, int minute) {
    // The distance is measured on the server clock and then added to the castle clock. With a
    // target of Wednesday 21:00 and a server time of Wednesday 20:30 it is 1800 seconds. At 21:10
    // it is -600: the result then lies in the past and does not move on to next week, which is
    // what lets ShowPeace see that the bidding has ended.
    const int secondsAhead =
        WeekPosition(weekday, hour, minute) - WeekPosition(HalcyraManager::instance->GetServerDateTime());
    return HalcyraManager::instance->GetServerCastleDateTime().AddSeconds(secondsAhead);
}

DateTime BidEnd(const XML_GameData_castle_info& castle) {
    return OnCastleWeek(castle.bid_to_wday, castle.bid_to_hour, castle.bid_to_min);
}

DateTime WarReadyEnd(const XML_GameData_castle_info& castle) {
    return OnCastleWeek(castle.war_ready_to_wday, castle.war_ready_to_hour, castle.war_ready_to_min);
}

DateTime WarEnd(const XML_GameData_castle_info& castle) {
    return OnCastleWeek(castle.war_to_wday, castle.war_to_hour, castle.war_to_min);
}

}  // namespace

HALCYRA_COMPONENT(UIMenu);

// castleInfo and endTime are not registered, since OnCreate and ShowPhase fill them at run time.
void UIMenu::Describe(Type<UIMenu>& type) {
    type.Base<TouchEffects<>>();
    type.Field("BtnObjArr", &UIMenu::BtnObjArr);
    type.Field("castleTitleLabel", &UIMenu::castleTitleLabel);
    type.Field("castleTimeLabel", &UIMenu::castleTimeLabel);
    type.Field("castleicon", &UIMenu::castleicon);
    type.Method("OpenInventory", &UIMenu::OpenInventory);
    type.Method("OpenCharacter", &UIMenu::OpenCharacter);
    type.Method("OpenSkill", &UIMenu::OpenSkill);
    type.Method("OpenGuardian", &UIMenu::OpenGuardian);
    type.Method("OpenBlackSmith", &UIMenu::OpenBlackSmith);
    type.Method("OpenItemCraft", &UIMenu::OpenItemCraft);
    type.Method("OpenGuild", &UIMenu::OpenGuild);
    type.Method("OpenTraining", &UIMenu::OpenTraining);
    type.Method("OpenChallenge", &UIMenu::OpenChallenge);
    type.Method("OpenPvP", &UIMenu::OpenPvP);
    type.Method("OpenBattleField", &UIMenu::OpenBattleField);
    type.Method("OpenRaid", &UIMenu::OpenRaid);
    type.Method("OpenDungeon", &UIMenu::OpenDungeon);
    type.Method("OpenShop", &UIMenu::OpenShop);
    type.Method("OpenQuest", &UIMenu::OpenQuest);
    type.Method("OpenAchievement", &UIMenu::OpenAchievement);
    type.Method("OpenRanking", &UIMenu::OpenRanking);
    type.Method("OpenOption", &UIMenu::OpenOption);
    type.Method("OpenFriend", &UIMenu::OpenFriend);
    type.Method("OpenRune", &UIMenu::OpenRune);
    type.Method("OpenGuardianCollection", &UIMenu::OpenGuardianCollection);
    type.Method("OpenGuardianStore", &UIMenu::OpenGuardianStore);
    type.Method("OnOpen", &UIMenu::OnOpen);
    type.Method("OpenCostume", &UIMenu::OpenCostume);
    type.Method("OpenCollect", &UIMenu::OpenCollect);
    type.Method("OpenReward", &UIMenu::OpenReward);
    type.Method("OnClose", &UIMenu::OnClose);
    type.Method("OnClickForum", &UIMenu::OnClickForum);
}

void UIMenu::OnCreate() {
    instance = this;
    // Without the table castleInfo stays empty, and Update then leaves the clock blank.
    if (const auto table = GetTable<XML_GameData_Table>()) {
        castleInfo = FindRow(table->Castles(), &XML_GameData_castle_info::castle_id, GuildManager::kCastleID);
    }
}

void UIMenu::OnStart() {
    // All marks go out first, because NewInfo only lights marks and does not clear them.
    for (const Ref<Node>& button : BtnObjArr) ShowNewMark(button, false);
    NewInfo();
    if (UIQuest::instance) UIQuest::instance->SetActive(false);
    if (const Ref<Node> button = SetHudMenuIcon("btn_menu_close")) ShowNewMark(button, false);
    PlayUISound("UI_Menu_01");
}

void UIMenu::Update() {
    // Blanked on each update so that a state that writes no text, such as peace outside the gap
    // after bidding, does not keep the last phase's title and time.
    castleTitleLabel->SetText(" ");
    castleTimeLabel->SetText(" ");
    if (!HalcyraManager::instance || !castleInfo) return;
    const Shared<CastleData> castle = GuildManager::instance->GetCastleData(GuildManager::kCastleID);
    // Castle data that has not arrived counts as an invalid state and shows nothing.
    switch (castle ? castle->state : CASTLE_STATE_INVALID) {
        case CASTLE_STATE_PEACE: return ShowPeace();
        case CASTLE_STATE_BID: return ShowPhase("[FF0000]입찰 진행[-]", kBidColor, BidEnd(*castleInfo));
        case CASTLE_STATE_WAR_READY: return ShowPhase("점령 대기중", kWhite, WarReadyEnd(*castleInfo));
        case CASTLE_STATE_WAR: return ShowPhase("[FFC000]점령 전투중[-]", kWarColor, WarEnd(*castleInfo));
        default: return;
    }
}

void UIMenu::OnHide() {
    SetHudMenuIcon("icon_menu");
    // OnStart put out the mark on the HUD's menu button, so news that is still unread is reported
    // again as the menu hides.
    if (UIGame::instance && std::ranges::count(UIGame::instance->UiMenuNewList.Values(), true) > 0) {
        UIGame::instance->OnRecvNewInfo("Menu", true, false);
    }
    if (UIQuest::instance) UIQuest::instance->SetActive(true);
}

void UIMenu::NewInfo() {
    if (!UIGame::instance) return;
    for (const auto& [screen, keyword] : kKeywords) {
        if (!UIGame::instance->UiMenuNewList.Get(screen)) continue;
        for (const Ref<Node>& button : BtnObjArr) {
            if (Contains(button->Name(), keyword)) ShowNewMark(button, true);
        }
    }
}

void UIMenu::OpenCostume() {
    // Costume news is cleared but no click is played, so OpenAndClearNews does not fit here.
    ClearNews(UI_TYPE::COSTUME);
    OpenSilently(UI_TYPE::COSTUME);
}

void UIMenu::OnClose() {
    UIGameMenu::instance->Close_Window();
}

void UIMenu::OnClickForum() {
    CommonUtil::OpenForumHome(false, kForumHeightPercent);
}

void UIMenu::Open(UI_TYPE screen) {
    PlayUISound("UI_Button_Click_01");
    OpenSilently(screen);
}

void UIMenu::OpenAndClearNews(UI_TYPE screen) {
    ClearNews(screen);
    Open(screen);
}

void UIMenu::OpenSilently(UI_TYPE screen) {
    UIGameMenu::instance->OpenMenu(screen);
}

void UIMenu::Refuse() {
    PlayUISound("UI_Button_Click_01");
    CommonUtil::OpenWarningMsg(kNotAvailableText);
}

void UIMenu::ShowPeace() {
    castleicon->SetSprite("menu_occupation");
    const DateTime now = HalcyraManager::instance->GetServerCastleDateTime();
    // The peace state also covers the gap between the end of bidding and the end of war
    // preparation. Only strictly inside that gap is the "bidding closed" title shown, with a fixed
    // zero time; otherwise the labels stay blank.
    if (now > BidEnd(*castleInfo) && now < WarReadyEnd(*castleInfo)) {
        castleTitleLabel->SetText("입찰 마감");
        castleTimeLabel->SetText("00 : 00");
    }
}

void UIMenu::ShowPhase(std::string_view title, Color iconColor, DateTime end) {
    endTime = end;
    castleTitleLabel->SetText(title);
    castleicon->SetColor(iconColor);
    // The server may be late in ending a phase.
    const TimeSpan left = std::max(endTime - HalcyraManager::instance->GetServerCastleDateTime(), TimeSpan());
    // Total hours are used so that days are not lost: with 1 day, 2 hours and 5 minutes left the
    // label reads "26 : 05". Seconds are dropped, so the last 59 seconds already read "00 : 00",
    // as does a phase that has overrun.
    castleTimeLabel->SetText(Format("{0:D2} : {1:D2}", Truncate(left.TotalHours()), left.Minutes()));
}

}  // namespace halcyra
