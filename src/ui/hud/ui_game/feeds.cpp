// What the HUD shows of the player's gains: looted items, one after the other, and new levels.
#include "engine/scene/game_time.h"
#include "ui/hud/ui_drop_item.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"

namespace halcyra {
namespace {

constexpr size_t kDropRows = 20;
constexpr float kSecondsBetweenDrops = 0.25f;
constexpr float kLevelUpDelay = 1.4f;
constexpr std::string_view kOpenLevelUpShow = "startLevleupUI";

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

void UIGame::startLevleupUI() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenLevelupShow();
}

}  // namespace halcyra
