#include <algorithm>

#include "app/boxes/ui_emegency_message_box.h"
#include "app/boxes/ui_reconnect_box.h"
#include "app/boxes/ui_sleep_mode.h"
#include "data/records/connect_reward_data.h"
#include "data/records/party_member.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/loot_tables.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"
#include "ui/screens/dungeons/ui_raid_result.h"
#include "ui/screens/items/ui_random_box_result.h"
#include "ui/screens/progress/ui_connect_reward.h"
#include "ui/screens/progress/ui_system_gguide_reward.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/screens/social/ui_party_recall_msg_box.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

using Direction = UIGameMenu::DIRECTIONTYPE;

constexpr Vec3 kReducedScale(0.9f, 0.9f, 1);
constexpr float kRaidResultDelay = 3;
constexpr int kItemBox = 0;
constexpr int kGuardianBox = 2;

struct DirectionPage {
    Direction type;
    UI_TYPE window;
    std::string_view pageClass;
};
constexpr DirectionPage kDirectionPages[] = {
    {Direction::ENCHANT, UI_TYPE::UIDIRECTION_ENCHANT, "UIDirectionEnchant"},
    {Direction::COMPOSE, UI_TYPE::UIDIRECTION_COMPOSE, "UIDirectionCompose"},
    {Direction::PROMOTION, UI_TYPE::UIDIRECTION_PROMOTION, "UIDirectionPromotion"},
    {Direction::TRANSCEND, UI_TYPE::UIDIRECTION_TRANSCEND, "UIDirectionTranscend"},
    {Direction::SKILLUP, UI_TYPE::UIDIRECTION_SKILLUP, "UIDirectionSkillup"},
    {Direction::GUARDIANREGISTER, UI_TYPE::UIDIRECTION_GUARDIAN_REGISTER, "UIDirectionGuardianRegister"},
    {Direction::GUARDIANLEVELUP, UI_TYPE::UIDIRECTION_GUARDIAN_LEVELUP, "UIDirectionGuardianLevelup"},
    {Direction::GUARDIANGRADEUP, UI_TYPE::UIDIRECTION_GUARDIAN_GRADEUP, "UIDirectionGuardianGradeUp"},
    {Direction::GUARDIANSUMMON, UI_TYPE::UIDIRECTION_GUARDIAN_SUMMON, "UIDirectionGuardianSummon"},
    {Direction::GUARDIANDECOMPOSITION, UI_TYPE::UIDIRECTION_GUARDIAN_DECOMPOSITION, "UIDirectionGuardianDecomposition"},
    {Direction::INHERITANCE, UI_TYPE::UIDIRECTION_INHERITANCE, "UIDirectionInheritance"},
    {Direction::RUNE_ENCHANT, UI_TYPE::UIDIRECTION_RUNE_ENCHANT, "UIDirectionRuneEnchant"},
};

}  // namespace

Ref<Node> UIGameMenu::Open(UI_TYPE type) const {
    return UIObjectPool::instance->OpenUI(type, goMenuRoot);
}

void UIGameMenu::OpenEventPakage() {
    if (const Ref<Node> window = Open(UI_TYPE::OPENEVENT)) window->SetLocalScale(kReducedScale);
}

void UIGameMenu::OpenLevelupShow() {
    // A tutorial walks the player through the screens that are open, and would go on over nothing without them: the
    // show then leaves them open and plays over them, while the tutorial stands aside until it has ended.
    if (!UITutorialBase::instance) Close_Window();
    if (UILevelupShow::instance) UILevelupShow::instance->GetNode().DestroyNow();
    const bool keepsScreens = !uilist.empty();
    const Ref<Node> window = Open(UI_TYPE::UILEVELUPSHOW);
    if (!window) return;
    window->SetLocalScale(kReducedScale);
    if (keepsScreens && UILevelupShow::instance) UILevelupShow::instance->DimScreensBelow();
}

// What a run pays may bring a new level, whose show closes what is open and fills the screen: a run's result box comes
// up once the show has ended, and its lines never stand beside the box.
void UIGameMenu::OpenDungeonResult() {
    if (UILevelupShow::IsOnOrDue()) {
        StartRoutine(OpenDungeonResultAfterLevelUp());
        return;
    }
    PushPopup(Open(UI_TYPE::UIDUNGEON_RESULT));
}

Routine UIGameMenu::OpenDungeonResultAfterLevelUp() {
    co_await While(UILevelupShow::IsOnOrDue);
    PushPopup(Open(UI_TYPE::UIDUNGEON_RESULT));
}

void UIGameMenu::OpenRaidResult(int raidindex) {
    StartRoutine(openRaidResultRoutine(raidindex));
}

Routine UIGameMenu::openRaidResultRoutine(int raidindex) {
    co_await Seconds(kRaidResultDelay);
    // The raid's last kill may bring a level as well: its box waits for the show as a run's does.
    co_await While(UILevelupShow::IsOnOrDue);
    PushPopup(Open(UI_TYPE::UIRAID_RESULT));
    if (UIRaid_Result::instance) UIRaid_Result::instance->SetRaidIndex(raidindex);
}

void UIGameMenu::OpenSystemGuideResult(int systemIndex) {
    const auto guide =
        FindRow(GetTable<XML_GameData_Table>()->SystemGuides(), &XML_GameData_System_Guide_Data::index, systemIndex);
    if (!guide || guide->reward_item_index[0] == 0) return;
    // Only the window shows the HUD again.
    if (!UIObjectPool::instance->CanOpen(UI_TYPE::SYSTEMGUIDE_REWARD)) return;
    const Ref<UISystemGguideReward> reward = Open<UISystemGguideReward>(UI_TYPE::SYSTEMGUIDE_REWARD);
    if (!reward) return;
    if (UIGame::instance) UIGame::instance->SetActive(false);
    reward->SetSystemguideIndex(systemIndex);
    reward->StandAsideForALevel();
}

void UIGameMenu::ShowSystemGuideResultAfterLevelUp() {
    RestartRoutine("ShowSystemGuideResultWhenTheShowHasEnded", ShowSystemGuideResultWhenTheShowHasEnded());
}

Routine UIGameMenu::ShowSystemGuideResultWhenTheShowHasEnded() {
    co_await While(UILevelupShow::IsOnOrDue);
    if (const Ref<UISystemGguideReward> reward = UISystemGguideReward::instance) reward->SetActive(true);
}

void UIGameMenu::OpenPartRecallMsgBox(int LeaderOID) {
    if (!LocalPlayer()) return;
    const auto& members = LocalPlayer()->List_PartyMembers;
    const auto leader =
        std::ranges::find_if(members, [&](const auto& member) { return member->Member_OID == LeaderOID; });
    if (leader == members.end()) return;
    if (const auto box = Open<UIPartyRecallMsgBox>(UI_TYPE::PARTY_RECALLMSG))
        box->SetLeaderName((*leader)->Member_Name);
}

void UIGameMenu::OpenEmergencyMsg(const std::string& Msg) {
    ChatManager::instance->RecvChat(CT_SIGHT, "", Msg, true, false);
    if (const auto box = Open<UIEmegencyMessageBox>(UI_TYPE::EMERGENCY_MSG)) box->SetMsg(Msg);
}

void UIGameMenu::openRevival() {
    const bool isTeleporting = LocalPlayer() && LocalPlayer()->isTelRevival;
    if (!UIReconnectBox::instance && !isTeleporting && !UISleepMode::instance) Open(UI_TYPE::REVIVAL_MSG);
}

void UIGameMenu::OpenSleepModeUI() {
    Close_Window();
    Open(UI_TYPE::SLEEPMODE);
}

void UIGameMenu::OpenRandomBoxResult() {
    const Row<XML_RandomBox> box = GetTable<XML_RandomBox_Table>()->Find(randomBoxIndex);
    if (!box) return;
    if (box->direct == kItemBox || box->direct == kGuardianBox) {
        const UI_TYPE type =
            box->direct == kItemBox ? UI_TYPE::UIRANDOMBOX_RESULT : UI_TYPE::UIRANDOMBOX_RESULT_GUARDIAN;
        if (const auto result = Open<UIRandomBoxResult>(type)) result->SetRandomBoxIndex(randomBoxIndex);
    }
    randomBoxIndex = 0;
}

void UIGameMenu::OpenUIDirection(DIRECTIONTYPE type) {
    const auto* wanted = std::ranges::find(kDirectionPages, type, &DirectionPage::type);
    if (wanted == std::end(kDirectionPages)) return;
    const Ref<UIDirectionPageBase>& page = UIDirectionPageBase::instance;
    if (page && page->Description().Name() != wanted->pageClass) page->Close();
    if (!page) Open(wanted->window);
    if (page) page->InitDirction();
}

void UIGameMenu::OpenIngameTutorial(int systemguideIndex) {
    // A guide that a new level brings would cover the level's show; it starts once the show has ended.
    if (UILevelupShow::IsOnOrDue()) {
        StartRoutine(OpenIngameTutorialAfterLevelUp(systemguideIndex));
        return;
    }
    // A second page would take the current one's place and lay its question over its steps, and the reward's closing
    // ends whichever page is current, the new one with its question still up.
    if (UITutorialBase::instance || UISystemGguideReward::instance) return;
    if (ObjectManager::instance->SystemGuideList.Get(systemguideIndex) < ObjectManager::kGuideCompleted) {
        OpenIngameTutorial(static_cast<TUTORIAL_TYPE>(systemguideIndex));
    }
}

Routine UIGameMenu::OpenIngameTutorialAfterLevelUp(int systemguideIndex) {
    co_await While(UILevelupShow::IsOnOrDue);
    // A show cut short by leaving the map takes the guide along; the guide row still holds it.
    if (UIGame::instance) OpenIngameTutorial(systemguideIndex);
}

void UIGameMenu::OpenIngameTutorial(TUTORIAL_TYPE type) {
    if (type >= TUTORIAL_TYPE::SKILL && type <= TUTORIAL_TYPE::RUNE) {
        const int page = static_cast<int>(type) - static_cast<int>(TUTORIAL_TYPE::SKILL);
        Open(static_cast<UI_TYPE>(static_cast<int>(UI_TYPE::TUTORIAL_SKILL) + page));
    }
    if (UITutorialBase::instance) UITutorialBase::instance->StartTutorial();
}

void UIGameMenu::InvokeOpenReward() {
    if (ConnectRewardData::instance && !ConnectRewardData::instance->GetOneDayShow()) StartOpenReward();
}

void UIGameMenu::StartOpenReward() {
    PlayUISound("UI_Button_Click_01");
    OpenMenu(UI_TYPE::REWARD);
    if (UIConnectReward::instance) UIConnectReward::instance->StartOpenScale();
}

}  // namespace halcyra
