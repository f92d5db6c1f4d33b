// What the HUD shows of the player's gains: looted items, one after the other, and new levels.
#include <algorithm>

#include "app/halcyra_manager.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "ui/hud/ui_drop_item.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/dungeons/ui_dungeon_result.h"
#include "ui/screens/dungeons/ui_raid_result.h"
#include "ui/screens/progress/ui_destroy_quest_result.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"

namespace halcyra {
namespace {

constexpr size_t kDropRows = 20;
constexpr float kSecondsBetweenDrops = 0.25f;
constexpr float kLevelUpDelay = 1.4f;
constexpr std::string_view kOpenLevelUpShow = "startLevleupUI";
// How often a due show looks again whether the world is on screen.
constexpr float kSecondsBetweenWorldChecks = 0.1f;

// Neither a map's load nor its fades nor its cut scenes cover the world.
bool IsWorldShown() {
    return !HalcyraManager::instance || HalcyraManager::instance->IsInWorld();
}

template <class Box>
bool AnyShown() {
    return std::ranges::any_of(Scenes::FindComponents<Box>(), [](const Ref<Box>& box) { return box->ActiveSelf(); });
}

// A run's result box waits for a show that is on or due as it comes; a level that comes while the box is up waits in
// turn until the player has closed it, so that the two never lie over each other.
bool IsRunResultShown() {
    return AnyShown<UIDungeon_Result>() || AnyShown<UIRaid_Result>() || AnyShown<UIDestroyQuestResult>();
}

}  // namespace

void UIGame::AddDropItem(const Shared<ItemData>& data) {
    dropList.push_back(data);
}

void UIGame::FillDropFeed() {
    for (size_t row = 0; row < kDropRows; ++row) {
        dropitemPool.push_back(UIObjectPool::instance->Open<UIDropItem>(UI_TYPE::DROPITEM, DropItemSlot));
        dropitemPool.back()->SetActive(false);
    }
}

void UIGame::RunDropFeed() {
    if (dropList.empty()) return;
    currCooltime -= Time::Delta();
    if (currCooltime > 0) return;
    dropitemPool[dropcount]->SetDropItem(dropList.front());
    dropList.pop_front();
    dropcount = (dropcount + 1) % kDropRows;
    currCooltime = kSecondsBetweenDrops;
}

// The show reads the level itself, which may have risen again by then.
void UIGame::ShowLevelUP(int /*level*/) {
    CallAfter(kLevelUpDelay, std::string(kOpenLevelUpShow));
}

bool UIGame::LevelUpShowIsDue() const {
    return CallPending(kOpenLevelUpShow);
}

// A show that falls due while the world or a run's result box covers it waits, and stays due, so that what waits for
// it waits on.
void UIGame::startLevleupUI() {
    if (!IsWorldShown() || IsRunResultShown()) {
        CallAfter(kSecondsBetweenWorldChecks, std::string(kOpenLevelUpShow));
        return;
    }
    if (UIGameMenu::instance) UIGameMenu::instance->OpenLevelupShow();
}

}  // namespace halcyra
