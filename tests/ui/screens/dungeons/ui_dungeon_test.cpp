// The list of the daily dungeons: each card tells the entries left today.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/halcyra_manager.h"
#include "data/records/character_status.h"
#include "data/util/message_names.h"
#include "data/util/messages.h"
#include "engine/ui/label.h"
#include "support/screen_test.h"
#include "ui/screens/dungeons/ui_dungeon.h"

namespace halcyra::test {
namespace {

class DungeonList : public ScreenTest {
protected:
    DungeonList() {
        GameDataInfo& data = game->gameData;
        data.gold_dungeon_defalut_count = 3;
        data.exp_dungeon_defalut_count = 2;
        data.day_dungeon_defalut_count = 4;
    }

    Ref<UIDungeon> Open() {
        menu->OpenMenu(UI_TYPE::DUNGEON);
        Step(2);
        return UIDungeon::instance;
    }

    static std::vector<std::string> CardCounts(const UIDungeon& list) {
        std::vector<std::string> counts;
        for (const UIDungeon::UI_DATA& entry : list.arrUI) {
            if (entry.countLabel && entry.countLabel->GetNode().Active()) counts.push_back(entry.countLabel->Text());
        }
        return counts;
    }
};

// Every kind counts what is left, also the two whose enter buttons count what is used, and a card follows the
// server's counter answer while the list is open.
TEST_F(DungeonList, EachCardShowsTheEntriesLeftTodayAndFollowsTheCounterAnswer) {
    CharacterStatus& status = player->objectData->status;
    status.gold_dungeon_entrance_times.Set(1);
    status.exp_dungeon_entrance_times.Set(2);
    status.day_dungeon_entrance_times.Set(0);
    const Ref<UIDungeon> list = Open();
    ASSERT_TRUE(list);
    EXPECT_EQ(CardCounts(*list),
              (std::vector<std::string>{"던전 입장 ( 2 / 3 )", "던전 입장 ( 0 / 2 )", "던전 입장 ( 4 / 4 )"}));

    status.gold_dungeon_entrance_times.Set(3);
    status.day_dungeon_entrance_times.Set(1);
    CommonUtil::SendMSGObject(Messages::OnRecvDungeonInfo);
    Step();
    EXPECT_EQ(CardCounts(*list),
              (std::vector<std::string>{"던전 입장 ( 0 / 3 )", "던전 입장 ( 0 / 2 )", "던전 입장 ( 3 / 4 )"}));
}

}  // namespace
}  // namespace halcyra::test
