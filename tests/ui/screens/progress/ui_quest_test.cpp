// The HUD's quest tracker: the entry of the guide under way below the quest rows.
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "support/quest_screen_test.h"
#include "ui/screens/progress/ui_quest.h"

namespace halcyra::test {
namespace {

constexpr int kPassiveGuide = 2;

// The guide's entry stands on the quest rows' dark band: over a bright tent its purple name had lain on a pale strip
// and read poorly.
TEST_F(QuestScreenTest, TheGuideEntryReadsOverBrightGround) {
    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->Add<Canvas>();
    const Ref<Node> under = Spawn(R"(<Sprite sprite="white" size="400 200"/>)", canvas);
    const Ref<SystemGuideItem> entry = UIObjectPool::instance->Open<SystemGuideItem>(UI_TYPE::SYSTEMGUIDEITEM, canvas);
    entry->SetSystemGuideIndex(kPassiveGuide);
    Step();
    ASSERT_EQ(entry->descLabel->Text(), "패시브 스킬 안내");
    const Image over = DrawnFrame();
    under->SetActive(false);
    const Image bare = DrawnFrame();
    // As under the quest rows' texts: white ground lifts no pixel under the name by more than a tenth.
    EXPECT_LE(LiftUnder(*entry->descLabel, over, bare), 25);
}

}  // namespace
}  // namespace halcyra::test
