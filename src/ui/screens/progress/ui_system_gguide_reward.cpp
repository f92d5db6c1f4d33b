/*
 * Shows the reward of one system guide entry in a popup that gives way when a level-up show is on
 * or due. SetSystemguideIndex fills it from the game tables. Update polls for a level and, when
 * one comes, hides the popup and leaves its return to UIGameMenu, while Close ends it for good.
 * The quest HUD is hidden in OnShow and brought back on both ways out.
 */
#include "ui/screens/progress/ui_system_gguide_reward.h"

#include "base/format.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/util/system_text.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/quests/quest_common.h"
#include "modes/quests/quest_manager.h"
#include "ui/hud/game_talk_ui.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra {
namespace {

constexpr int kGuideRewardText = 15;
constexpr float kTalkCameraDepth = 100;

}  // namespace

HALCYRA_COMPONENT(UISystemGguideReward);

void UISystemGguideReward::Describe(Type<UISystemGguideReward>& type) {
    type.Field("nameLabel", &UISystemGguideReward::nameLabel);
    type.Field("countLabel", &UISystemGguideReward::countLabel);
    type.Field("msgLabel", &UISystemGguideReward::msgLabel);
    type.Field("rewardIcon", &UISystemGguideReward::rewardIcon).Optional();
    type.Method("Close", &UISystemGguideReward::Close);
}

void UISystemGguideReward::OnCreate() {
    instance = this;
}

// Back after a level's show, the popup puts away again the HUD that came back under the show.
void UISystemGguideReward::OnShow() {
    ShowQuestHud(false);
}

// A level may come while the popup is up, from the fight that goes on behind it.
void UISystemGguideReward::Update() {
    StandAsideForALevel();
}

void UISystemGguideReward::StandAsideForALevel() {
    if (!UILevelupShow::IsOnOrDue()) return;
    // Hidden, not destroyed, so the labels already filled are still there when it is shown again.
    SetActive(false);
    ShowQuestHud(true);
    if (UIGameMenu::instance) UIGameMenu::instance->ShowSystemGuideResultAfterLevelUp();
}

void UISystemGguideReward::SetSystemguideIndex(int index) {
    _systemguideIndex = index;
    const auto guide =
        FindRow(GetTable<XML_GameData_Table>()->SystemGuides(), &XML_GameData_System_Guide_Data::index, index);
    // An unknown index leaves the old texts and icon standing, though _systemguideIndex has
    // already changed.
    if (!guide) return;
    nameLabel->SetText(guide->name);
    // Slot 0 of both reward arrays is read, so the amount and the item below belong together.
    countLabel->SetText(Format("x {0:N0}", guide->reward_item_num[0]));
    const auto item = GetTable<TXGameTable::XML_Item_Table>()->Find(guide->reward_item_index[0]);
    // The icon is optional in Describe, so it may be null here; the message is set either way.
    if (rewardIcon && item) {
        if (UIGame::instance) rewardIcon->SetAtlas(UIGame::instance->GetAtlas(item->atlas));
        rewardIcon->SetSprite(item->itemicon);
    }
    msgLabel->SetText(CommonUtil::GetSystemStr(kGuideRewardText));
}

void UISystemGguideReward::Close() {
    // Without a talk UI, or a camera in it, the rest of the closing still runs.
    if (const Ref<GameTalkUI> talk = GameTalkUI::instance) {
        if (const Ref<Node> cameraNode = talk->GetNode().FindInTree("Camera")) {
            if (const Ref<Camera> camera = cameraNode->Get<Camera>()) camera->depth = kTalkCameraDepth;
        }
        if (talk->cinemaRoot) talk->cinemaRoot->SetActive(false);
    }
    QuestManager::instance->CheckSaveQuestData();
    if (UITutorialBase::instance) UITutorialBase::instance->GetNode().DestroyNow();
    ShowQuestHud(true);
    // Comes last, since the popup destroys its own node: no member may be used after this.
    GetNode().DestroyNow();
}

}  // namespace halcyra
