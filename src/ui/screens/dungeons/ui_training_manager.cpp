/*
 * Fills the entry counts of four training dungeons and opens the entry screen of the one tapped.
 * The allowed entries come from the game data and the used ones from the status of the player's
 * object. List number, count label and screen are tied together by position alone.
 */
#include "ui/screens/dungeons/ui_training_manager.h"

#include <algorithm>
#include <array>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "engine/ui/label.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// Indexed by list number, so the order must match the counts in CountSeting and the labels of the
// template: 0 opens gold, 3 opens equipment.
constexpr std::array<UI_TYPE, 4> kDungeonScreens{UI_TYPE::GOLDDUNGEON, UI_TYPE::EXPDUNGEON, UI_TYPE::DAYDUNGEON,
                                                 UI_TYPE::EQUIPDUNGEON};

}  // namespace

HALCYRA_COMPONENT(UITrainingManager);

void UITrainingManager::Describe(Type<UITrainingManager>& type) {
    type.Field("countLabelArray", &UITrainingManager::countLabelArray);
    type.Method("ClickList", &UITrainingManager::ClickList);
}

void UITrainingManager::OnShow() {
    // Only the first show counts. Later shows leave the labels alone, so new numbers appear only
    // when CountSeting is called directly.
    if (!std::exchange(counted_, true)) CountSeting();
}

void UITrainingManager::CountSeting() {
    const Shared<ObjectData> own = ObjectManager::instance ? ObjectManager::instance->playerObject() : nullptr;
    if (!own || !HalcyraManager::instance) return;
    const GameDataInfo& allowed = HalcyraManager::instance->gameData;
    const CharacterStatus& status = own->status;
    struct Count {
        int allowed;
        int used;
        bool clamped;
    };
    const std::array<Count, 4> counts{{
        {allowed.gold_dungeon_defalut_count, status.gold_dungeon_entrance_times.Get(), true},
        {allowed.exp_dungeon_defalut_count, status.exp_dungeon_entrance_times.Get(), true},
        {allowed.day_dungeon_defalut_count, status.day_dungeon_entrance_times.Get(), false},
        {allowed.equip_dungeon_defalut_count, status.equip_dungeon_entrance_times.Get(), false},
    }};
    for (size_t i = 0; i < counts.size(); ++i) {
        const Count& count = counts[i];
        // With 3 allowed and 5 used, a clamped row shows 0 / 3 and an unclamped one -2 / 3. The
        // inner max keeps the upper bound from falling below 0, since std::clamp requires ordered
        // bounds.
        const int left = count.clamped ? std::clamp(count.allowed - count.used, 0, std::max(count.allowed, 0))
                                       : count.allowed - count.used;
        if (i < countLabelArray.size() && countLabelArray[i])
            countLabelArray[i]->SetText(Format("{0} / {1}", left, count.allowed));
    }
}

void UITrainingManager::ClickList(std::string name) {
    const std::optional<int> number = ParseValue<int>(name);
    // Text that is no number, or a number outside 0 to 3, opens nothing.
    if (!number || *number < 0 || *number >= static_cast<int>(kDungeonScreens.size())) return;
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(kDungeonScreens[*number]);
}

}  // namespace halcyra
