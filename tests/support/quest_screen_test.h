// The fixture for tests of the quest screens and rows: the sample quests, with none accepted.
#pragma once

#include <algorithm>

#include "data/tables/game_tables.h"
#include "data/tables/string_tables.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_item.h"
#include "modes/quests/quest_manager.h"
#include "support/screen_test.h"
#include "ui/shell/ui_object_pool.h"

namespace halcyra::test {

constexpr int kFirstQuest = 1;   // a main quest of level 1
constexpr int kSecondQuest = 2;  // level 3; a gold item of 2,000 and two other items
constexpr int kStageQuest = 4;   // level 5, a destroy stage

class QuestScreenTest : public ScreenTest {
protected:
    QuestScreenTest() {
        registry->SetStringData(GetTable<TXGameTable::XML_String_Table>()->str);
        QuestManager::instance->RemoveAll();
    }

    static Shared<QuestData> Quest(int index, int step = 1) {
        auto quest = MakeShared<QuestData>();
        quest->SetQuestNum(index);
        quest->isAccept = true;
        quest->SetStep(step);
        return quest;
    }

    void SetLevel(int level) { player->objectData->status.level = level; }

    Ref<QuestItem> Row(const Shared<QuestData>& quest) {
        const auto row = UIObjectPool::instance->Open<QuestItem>(UI_TYPE::QUESTITEM, menu->goMenuRoot);
        row->SetQuestData(quest);
        return row;
    }

    // How much a frame drawn over something (`over`) lifts any pixel under `text` above the frame drawn without it
    // (`bare`), in steps of a colour channel.
    static int LiftUnder(const Widget& text, const Image& over, const Image& bare) {
        const Rect shown = text.WorldRect();
        const glm::ivec2 low(Canvas::ToPixels(shown.min));
        const glm::ivec2 high(Canvas::ToPixels(shown.max));
        int lift = 0;
        for (int x = low.x; x < high.x; ++x) {
            for (int y = low.y; y < high.y; ++y) {
                const Pixel a = over.At(x, over.height - 1 - y);
                const Pixel b = bare.At(x, bare.height - 1 - y);
                lift = std::max({lift, a.r - b.r, a.g - b.g, a.b - b.b});
            }
        }
        return lift;
    }

    template <class Screen>
    Ref<Screen> Open(UI_TYPE type) {
        return UIObjectPool::instance->Open<Screen>(type, menu->goMenuRoot);
    }
};

}  // namespace halcyra::test
