// The time dungeon list without a server: the level locks and where their captions stand.
#include "ui/screens/dungeons/ui_time_dungeon_manager.h"
#include "data/records/player_data.h"
#include "engine/ui/label.h"
#include "support/screen_test.h"

namespace halcyra::test {
namespace {

using TimeDungeonScreen = ScreenTest;

// A level-12 character sees the first card open and the other three locked; each lock's caption stands clear of
// every text of its card, so that the greyed note under it stays readable.
TEST_F(TimeDungeonScreen, TheLocksFollowTheLevelAndTheirCaptionsCrossNoTextOfTheCard) {
    player->objectData->status.level = 12;
    menu->OpenMenu(UI_TYPE::UI_TIMEDUNGEON);
    Step(2);
    ASSERT_TRUE(UITimeDungeonManager::instance);
    const auto& locks = UITimeDungeonManager::instance->dungeonConditionArray;
    ASSERT_EQ(locks.size(), 4u);
    EXPECT_FALSE(locks[0]->ActiveSelf());
    for (size_t dungeon = 1; dungeon < locks.size(); ++dungeon) {
        SCOPED_TRACE(dungeon);
        ASSERT_TRUE(locks[dungeon]->ActiveSelf());
        const Ref<Label> caption = locks[dungeon]->GetInTree<Label>();
        ASSERT_TRUE(caption);
        const Rect captionRect = caption->WorldRect();
        int texts = 0;
        for (const Ref<Label>& label : locks[dungeon]->Parent()->GetAllInTree<Label>()) {
            if (label == caption || label->Text().empty()) continue;
            ++texts;
            EXPECT_FALSE(label->WorldRect().Overlaps(captionRect)) << label->Text();
        }
        EXPECT_GE(texts, 4) << "the name, the level, the product and the note";
    }
}

}  // namespace
}  // namespace halcyra::test
