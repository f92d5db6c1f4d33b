// The screens that hear of the system guides.
#include "net/features/quest_announcements.h"

#include "ui/hud/game_talk_ui.h"
#include "ui/screens/progress/ui_quest.h"
#include "ui/screens/progress/ui_quest_reward.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::QuestAnnouncements {
namespace {

bool TalkOrRewardIsUp() {
    // The talk screen may exist without its cinema root, or with the root inactive; both count as
    // not talking.
    const bool isTalking =
        GameTalkUI::instance && GameTalkUI::instance->cinemaRoot && GameTalkUI::instance->cinemaRoot->ActiveSelf();
    return isTalking || UIQuestReward::instance;
}

void OpenTutorial(int index) {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenIngameTutorial(index);
}

}  // namespace

void GuideListChanged() {
    if (UIQuest::instance) UIQuest::instance->AddGuide();
}

void GuideResumed(int guideIndex) {
    // A tutorial already open is left in place, so resuming never opens a second one over it.
    if (!UITutorialBase::instance) OpenTutorial(guideIndex);
}

void GuideStarted(int guideIndex, bool opensTutorial) {
    // This drops the whole start, so neither the guide list nor the tutorial is touched during a
    // talk or a reward.
    if (TalkOrRewardIsUp()) return;
    GuideListChanged();
    if (opensTutorial) OpenTutorial(guideIndex);
}

void GuideRewarded(int guideIndex) {
    if (!UIQuest::instance) return;
    // The entry is cleared only if it still shows the rewarded guide: with guide 7 on show, a
    // reward for guide 5 changes nothing.
    if (const Ref<SystemGuideItem> entry = UIQuest::instance->systemGuideItem;
        entry && entry->systemGuideIndex() == guideIndex) {
        entry->SetSystemGuideIndex(0);
    }
}

}  // namespace halcyra::QuestAnnouncements
