// The marks that tell of news behind the HUD's buttons, and the checks that find such news.
#include <algorithm>

#include "app/resources/resource_manager.h"
#include "data/records/achievement_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "data/util/nodes.h"
#include "modes/achievements/client_achievement_manager.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// Looks for skills to learn, achievements to claim and guardian collections newly filled, and
// shows such news as a "new" mark on the HUD's buttons. The checks report to `UIMenuNewInfo`,
// which keeps a flag for each screen and has `OnRecvNewInfo` light the menu button while at least
// one is set. Collections are compared with a baseline, so `GuardianCollectionNewLoad` has to run
// before `GuardianCollectionNewCheck`. What the check finds is queued for `OpenCollectionResult`.
constexpr std::string_view kAlarmEffect = "Assets/Design/Fx/Prefabs/UI_Eff/UI_alram.prefab";
constexpr float kAlarmSeconds = 2;
constexpr uint8_t kLastingAchievement = 1;
constexpr std::string_view kCollectionResultAfterLevelUp = "CollectionResultAfterLevelUp";

// The effect hangs under the button and removes itself after two seconds. If it cannot be loaded,
// the mark still changes, only without the alarm.
void PlayAlarm(const Ref<Node>& button) {
    const Ref<Node> original = ResourceManager::instance->LoadEffect(kAlarmEffect);
    if (!original) return;
    const Ref<Node> alarm = Instantiate(original, button);
    CommonUtil::InitTransform(alarm);
    alarm->DestroyAfter(kAlarmSeconds);
}

// Looks at the next level of each skill in `ActiveSkillList`, then at the passives of the player's
// class, learned or not. With an active skill known at level 3, the row for level 4 decides: if it
// asks for player level 20, there is news from level 20 on.
bool CanLearnSomething(const PlayerData& player, int playerLevel) {
    const auto isWithinReach = [playerLevel](Row<XML_Level_Info> next) {
        // A missing row, as when a skill has no further level, counts as out of reach.
        return next && playerLevel >= next->cond_player_level_for_learn;
    };
    const auto table = GetTable<XML_Skill_Table>();
    for (const auto& [index, known] : player.ActiveSkillList) {
        const Row<XML_Skill> skill = table->Find(index);
        if (skill && isWithinReach(skill->getLevelInfo(known->level + 1))) return true;
    }
    return std::ranges::any_of(table->skill, [&](const XML_Skill& skill) {
        if (skill._default != XML_Skill::kPassive || skill.class_type != player.charType.byClass) return false;
        // Null for a passive not yet learned, whose first level is then the one to reach.
        const int* level = player.PassiveSkillList.Find(skill.index);
        return isWithinReach(level ? skill.getLevelInfo(*level + 1) : FirstRow(skill.Levels()));
    });
}

std::vector<int> CompleteCollections() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return {};
    // A 0 is a slot that needs no guardian: a collection of 5, 8 and 0 is complete with guardians
    // 5 and 8.
    const auto isFilled = [&](int guardian) { return guardian == 0 || player->GuardianList.Contains(guardian); };
    std::vector<int> complete;
    for (const auto& collection : GetTable<XML_GameData_Table>()->GuardianCollections()) {
        if (std::ranges::all_of(collection.guardian_index, isFilled)) complete.push_back(collection.index);
    }
    return complete;
}

Routine OpenCollectionResultAfterLevelUp() {
    co_await While(UILevelupShow::IsOnOrDue);
    // The instance is read after the wait, since the HUD may have gone in the meantime.
    if (UIGame::instance) UIGame::instance->OpenCollectionResult();
}

}  // namespace

// Marks every button whose name contains `btnName`, and passes over those without a "new" child.
void UIGame::OnRecvNewInfo(const std::string& btnName, bool check, bool effect) {
    for (const Ref<Node>& button : TopMenu->ChildList()) {
        const Ref<Node> mark = Contains(button->Name(), btnName) ? CommonUtil::FindChild(button, "new") : nullptr;
        if (!mark) continue;
        // Has to come before the mark is set, so that the alarm plays only when the mark was off.
        // It does not look at `check`, so callers pass `effect` only along with real news.
        if (effect && !mark->ActiveSelf()) PlayAlarm(button);
        mark->SetActive(check);
    }
}

void UIGame::UIMenuNewInfo(UI_TYPE type, bool check, bool effect) {
    UiMenuNewList.Set(type, check);
    // Clearing one screen's flag does not darken the button while another's is set: with the skill
    // news gone and an achievement unclaimed, it stays lit.
    const bool hasNews = std::ranges::count(UiMenuNewList.Values(), true) > 0;
    OnRecvNewInfo("Menu", hasNews, hasNews && effect);
}

void UIGame::SkillCheck(bool isEffect) {
    if (!MyCharacter::Status()) return;
    const bool hasNews = CanLearnSomething(*LocalPlayer(), MyCharacter::Level());
    UIMenuNewInfo(UI_TYPE::SKILL, hasNews, hasNews && isEffect);
}

void UIGame::AchieveCheck() {
    const auto awaitsClaim = [](const Shared<AchievementData>& record) {
        return record->mainType == kLastingAchievement && record->hunt == 0 && record->isComplete && !record->isReward;
    };
    const bool hasNews = std::ranges::any_of(ClientAchievementManager::instance->AchievementList.Values(), awaitsClaim);
    UIMenuNewInfo(UI_TYPE::ACHIEVEMENT, hasNews, false);
}

void UIGame::GuardianCollectionNewLoad() {
    // Results still waiting to be shown are dropped along with the old baseline.
    CollectionResultList.clear();
    orginIndexList = CompleteCollections();
}

void UIGame::GuardianCollectionNewCheck() {
    for (const int index : CompleteCollections()) {
        if (std::ranges::count(orginIndexList, index) > 0) continue;
        // Joining the baseline makes each collection news only once, however often the check runs.
        orginIndexList.push_back(index);
        newCollectionList.push_back(index);
        CollectionResultList.push_back(index);
        UIMenuNewInfo(UI_TYPE::GURDIANBOOK, true, true);
    }
}

// The popup takes the first collection off the list, and calls this again when it closes. A new level's show closes
// the screens, and with them the guardian results that lead here, and fills the screen: the popup comes up once the
// show has ended, and never stands over it or beside its lines.
void UIGame::OpenCollectionResult() {
    if (CollectionResultList.empty() || !UIGameMenu::instance) return;
    if (UILevelupShow::IsOnOrDue()) {
        // Calls may come again during one show; the routine's name keeps them to a single wait.
        if (!UIGameMenu::instance->RoutineRunning(kCollectionResultAfterLevelUp))
            UIGameMenu::instance->StartRoutine(std::string(kCollectionResultAfterLevelUp),
                                               OpenCollectionResultAfterLevelUp());
        return;
    }
    const Ref<Node> popup =
        UIObjectPool::instance->OpenUI(UI_TYPE::UIGUARDIANCOLLECTION_RESULT, UIGameMenu::instance->goMenuRoot);
    if (popup) UIGameMenu::PushPopup(popup);
}

}  // namespace halcyra
