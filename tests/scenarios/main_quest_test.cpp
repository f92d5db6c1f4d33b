// The main quest of the sample, followed by a new character through its first chapter into the next, by taps as a
// player makes them: on the quest's row in the tracker, on what the quest puts before the player, and on the bag and
// the controls where a step asks for them.
#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <set>

#include "characters/char_animator.h"
#include "data/records/character_status.h"
#include "data/tables/game_tables.h"
#include "data/tables/quest_table.h"
#include "modes/dungeons/dungeon_base.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "modes/quests/quest_task_base.h"
#include "sandbox/features/workshop.h"
#include "support/game_test.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::test {
namespace {

// The first chapter's last quest, and the next chapter's first, which a Lv.10 hero hunts for in the canyon.
constexpr int kChapterEnd = 6;
constexpr int kNextChapter = 7;
// Auto-play walks and fights in its own time; these bound one step of it.
constexpr double kStepSeconds = 300;
constexpr double kPatienceSeconds = 30;
constexpr int kLastSkillGuide = 2;

class MainQuestScenario : public GameTest {
protected:
    // A new character as a player makes it, without the workshop's kit, whose rolled weapons would change what the
    // bag's automatic equipping wears.
    MainQuestScenario() { Server().Get<sandbox::Workshop>().givesKit = false; }

    static Shared<QuestData> MainQuest() { return QuestManager::instance->currMainQuestData(); }
    static int QuestNumber() { return MainQuest() ? MainQuest()->questNum() : 0; }
    static int QuestStep() { return MainQuest() ? MainQuest()->step() : -1; }

    // What the game puts before the player is answered the way a player answers it; false when nothing was.
    bool AnswerWhatIsShown() {
        if (UIInventory::instance && !CanReach("확인")) {
            WorkInTheBag();
            return true;
        }
        // A potion's step is done with the HUD's potion button, which drinks once the fight has cost some health.
        const CharacterStatus& status = LocalObject()->status;
        if (Sees("체력 물약 사용하기") && status.cur_hp < status.max_hp() && CanReach("Potions/Hp")) {
            Tap("Potions/Hp");
            Step(5);
            return true;
        }
        // The skill tutorials that the early levels bring lead into the skill screen; this player declines them.
        if (UITutorialBase::instance && UITutorialBase::instance->SystemGuideIndex <= kLastSkillGuide &&
            CanReach("취소")) {
            Tap("취소");
            Step(5);
            return true;
        }
        if (CanReach("Letterbox") && MainQuest()) heard_[MainQuest()->questNum()] += Join(Texts(), " ");
        // Back from a run that finished the quest, the player closes the page it came back to, and the quest's
        // reward follows; entering again would only run the dungeon once more.
        if (MainQuest() && MainQuest()->isComplete && !DungeonBase::instance && UIGameMenu::instance &&
            !UIGameMenu::instance->uilist.empty() && !CanReach("보상 받기") && !CanReach("Letterbox")) {
            Back();
            Step(5);
            return true;
        }
        for (const char* answer : {"Letterbox", "보상 받기", "입장", "돌아가기", "OK_Btn", "확인", "마을에서 부활"}) {
            if (CanReach(answer)) {
                // A level-up show closes the pages; the player then finds the row again.
                try {
                    Tap(answer);
                } catch (const Error&) {
                    if (CanReach(answer)) throw;
                }
                Step(5);
                return true;
            }
        }
        // A tutorial's steps go on at a tap on its shade.
        if (UITutorialBase::instance) {
            TapAt({620, 40});
            Step(5);
            return true;
        }
        return false;
    }

    // The row of an item's step opened the bag: the player wears the better gear, and closes it.
    void WorkInTheBag() {
        Tap("itemTab/1");
        Tap("자동 장착");
        Step(5);
        if (CanReach("YES_Btn")) Tap("YES_Btn");
        Wait(1);
        Tap("TitleBar/Btn_Back");
        Step(5);
    }

    // Taps the row at each new step, and again whenever nothing else asks for the player and the character stands
    // idle, until `done`.
    void FollowTheRow(const std::function<bool()>& done, std::string_view what) {
        double end = Time::Real() + kStepSeconds;
        std::pair<int, int> step;
        while (!done()) {
            if (const std::pair now{QuestNumber(), QuestStep()}; now != step) {
                step = now;
                end = Time::Real() + kStepSeconds;
                visited_.insert(now);
            }
            if (Time::Real() > end) {
                const Vec3 at = LocalObject()->Position();
                throw Error(fmt::format(
                    "{} did not come about: quest {} stays at step {}, with the player at {:.1f}, {:.1f} "
                    "on map {}; the screen shows: {}",
                    what, QuestNumber(), QuestStep(), at.x, at.z, LocalPlayer()->nMapID(), Join(Texts(), " | ")));
            }
            if (AnswerWhatIsShown()) continue;
            const std::pair shown{QuestNumber(), QuestStep()};
            // A player taps again what seems to have come to nothing.
            const bool isDue = shown != tapped_ || !IsBusy() || Time::Real() - tappedAt_ > kPatienceSeconds;
            // The level-up show ends by itself.
            if (isDue && !UILevelupShow::instance && CanReach("QuestList/QuestItem")) {
                Tap("QuestList/QuestItem");
                tapped_ = shown;
                tappedAt_ = Time::Real();
            }
            Wait(1);
        }
    }

    // The character walks, fights, gathers or is in a run of its own.
    static bool IsBusy() {
        const Ref<CharAnimator> player = LocalObject()->animator;
        return DungeonBase::instance ||
               (player && (player->isMoveTarget() || player->isActiveAuto() || player->runQuestTask ||
                           player->runQuestAccept || player->runQuestComplete));
    }

    // Each quest's steps that the row showed, and what its talks said.
    std::set<std::pair<int, int>> visited_;
    std::map<int, std::string> heard_;

private:
    std::pair<int, int> tapped_;
    double tappedAt_ = 0;
};

TEST_F(MainQuestScenario, ANewCharacterFollowsItsMainQuestByTapsIntoTheNextChapter) {
    // Made on the screens, it comes in through the opening.
    test::EnterWorld(*this, std::nullopt);
    FollowTheRow([] { return QuestNumber() == kChapterEnd && MainQuest()->isComplete; }, "the chapter's end");
    FollowTheRow([] { return QuestNumber() == kNextChapter; }, "the next chapter");
    FollowTheRow([] { return QuestNumber() == kNextChapter && MainQuest()->isComplete; },
                 "the next chapter's first quest");

    for (int quest = 1; quest <= kNextChapter; ++quest) {
        const auto row = GetTable<TXGameTable::XML_Quest2_Table>()->Find(quest);
        const auto& tasks = row->Tasks();
        for (int step = 1; step <= static_cast<int>(tasks.size()); ++step) {
            // A level that the rewards have reached already passes its step at once.
            if (tasks[step - 1].task_type == TXGameTable::E_TASK_TYPE2::pc_LV) continue;
            EXPECT_TRUE(visited_.contains({quest, step})) << "quest " << quest << ", step " << step;
        }
    }
    // The first quest ends with the scout, who speaks her own lines.
    EXPECT_THAT(heard_[1], testing::HasSubstr("협곡 쪽 소식이 있어요."));
    EXPECT_GE(LocalObject()->status.level, 10);
}

}  // namespace
}  // namespace halcyra::test
