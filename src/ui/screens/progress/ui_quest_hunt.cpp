/*
 * Fills the hunting page and keeps the marks for unclaimed rewards up to date. Open deals with the
 * hunting guide and then calls setList, which pairs the table's hunting quests with the player's
 * achievement records and hands them to the reusable rows. Refresh and openRewardResult then work
 * on a single row, found by the index of the record it holds. The quest window's icon is set from
 * the records in setList, the menu's mark from the rows in checknewinfo.
 */
#include "ui/screens/progress/ui_quest_hunt.h"

#include <algorithm>

#include "base/log.h"
#include "data/records/achievement_data.h"
#include "data/records/item_data.h"
#include "data/tables/achievement_table.h"
#include "data/tables/game_tables.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/network_send.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_quest_top.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "ui/shell/ui_popup_receive.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kGuideUnderWay = 0;

// True between finishing the step and receiving its reward; a record already rewarded no longer
// counts.
bool AwaitsClaim(const AchievementData& record) {
    return record.isComplete && !record.isReward;
}

}  // namespace

HALCYRA_COMPONENT(UIQuestHunt);

void UIQuestHunt::Describe(Type<UIQuestHunt>& type) {
    type.Field("listRoot", &UIQuestHunt::listRoot);
    type.Field("listScroll", &UIQuestHunt::listScroll);
}

void UIQuestHunt::OnCreate() {
    instance = this;
}

void UIQuestHunt::Open() {
    const auto& guides = ObjectManager::instance->SystemGuideList;
    // A guide without an entry is accepted now and opens no tutorial in this call. One under way
    // opens its tutorial, and any other state goes straight to the rows.
    if (const int* state = guides.Find(kHuntingGuide)) {
        if (*state == kGuideUnderWay && UIGameMenu::instance) UIGameMenu::instance->OpenIngameTutorial(kHuntingGuide);
    } else {
        Network_Send::instance->C2G_SYSTEM_GUIDE_ACCEPT(kHuntingGuide);
    }
    setList();
}

void UIQuestHunt::setList() {
    std::vector<Shared<AchievementData>> records;
    for (const Row<XML_Achievement>& row : GetTable<XML_Achievement_Table>()->huntQuest) {
        const Shared<AchievementData> record = ClientAchievementManager::instance->Find(row->index);
        // A quest without a record is logged and left out, so every record passed on is non-null;
        // AwaitsClaim below relies on that when it dereferences them.
        if (!record) {
            LogDebug("버그");
            continue;
        }
        records.push_back(record);
    }
    huntitemList.Show(records, &UIQuestHuntListItem::setData);
    // With no records this is false, so the icon's mark is turned off as well.
    const bool awaits = std::ranges::any_of(records, [](const auto& record) { return AwaitsClaim(*record); });
    if (UIQuestTop::instance) UIQuestTop::instance->hunticonSetNew(awaits);
    listRoot->RepositionAndRewind();
}

// Redraws one row from the manager's current record and leaves the marks alone; checknewinfo has
// to be called for the menu's mark. An index without a row or a record changes nothing.
void UIQuestHunt::Refresh(int index) {
    const Ref<UIQuestHuntListItem> row = huntitemList.Find(
        [](const UIQuestHuntListItem& item) { return item.userAchieveData ? item.userAchieveData->index() : 0; },
        index);
    const Shared<AchievementData> record = ClientAchievementManager::instance->Find(index);
    if (row && record) row->setData(record);
}

// The rewards are read from the icons as they are drawn, so this has to run while the row still
// shows the claimed step; a setData in between would replace them.
void UIQuestHunt::openRewardResult(int index) {
    const Ref<UIQuestHuntListItem> row = huntitemList.Find(
        [](const UIQuestHuntListItem& item) { return item.userAchieveData ? item.userAchieveData->index() : 0; },
        index);
    if (!row || !UIGameMenu::instance) return;
    const auto popup = UIGameMenu::instance->Open<UIPopupReceive>(UI_TYPE::POPUPITEMRECEIVE);
    if (!popup) return;
    for (const Ref<UIPopupItemIcon>& icon : row->itemiconlist) {
        // setData merely switches unused icons off, so an inactive one can still hold the item of
        // an earlier step.
        if (icon->ActiveSelf() && icon->itemData) popup->AddItemData(icon->itemData);
    }
    popup->SetItemList();
}

// Judges by the records the rows hold, so an empty list turns the mark off, as it is before
// setList has filled it.
void UIQuestHunt::checknewinfo() {
    const bool awaits = std::ranges::any_of(huntitemList, [](const Ref<UIQuestHuntListItem>& row) {
        return row->userAchieveData && AwaitsClaim(*row->userAchieveData);
    });
    if (UIGame::instance) UIGame::instance->UIMenuNewInfo(UI_TYPE::QUEST, awaits, false);
}

}  // namespace halcyra
