// The time dungeons' cards.
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "support/screen_test.h"
#include "ui/screens/dungeons/ui_time_dungeon_manager.h"

namespace halcyra::test {
namespace {

class TimeDungeonCards : public ScreenTest {};

// Below a dungeon's level its card is dimmed under a lock line; the line stands in a free place of the card, over none
// of the card's dimmed words, so that it reads alone. At level 12 the first card is open and the other three locked.
TEST_F(TimeDungeonCards, ALockLineCoversNoneOfItsCardsWords) {
    player->objectData->status.level = 12;
    ASSERT_TRUE(menu->OpenMenu(UI_TYPE::UI_TIMEDUNGEON));
    Step(2);
    const Ref<UITimeDungeonManager> screen = UITimeDungeonManager::instance;
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->dungeonConditionArray.size(), 4u);
    EXPECT_FALSE(screen->dungeonConditionArray[0]->ActiveSelf());
    for (std::size_t card = 1; card < 4; ++card) {
        const Ref<Node>& lock = screen->dungeonConditionArray[card];
        ASSERT_TRUE(lock->ActiveSelf()) << card;
        const Ref<Label> line = lock->GetInTree<Label>();
        ASSERT_TRUE(line) << card;
        const Rect place = line->WorldRect();
        EXPECT_EQ(place.Intersection(lock->Get<Widget>()->WorldRect()), place) << line->Text();
        for (const Ref<Label>& words : lock->Parent()->GetAllInTree<Label>()) {
            if (words == line || words->Text().empty()) continue;
            EXPECT_FALSE(place.Overlaps(words->WorldRect())) << line->Text() << " over " << words->Text();
        }
    }
}

}  // namespace
}  // namespace halcyra::test
