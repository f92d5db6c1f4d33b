/*
 * Shows how a dungeon run ended and leaves the dungeon once the screen is switched off. The first
 * OnShow() fills the panels from the running dungeon: its type chooses gold, experience or items,
 * and its clear type chooses the success or the failure panel. The OK button merely switches the
 * node off; OnHide() then does the leaving, from removing the monsters to destroying the screen.
 * Fill() also prepares the menu path in uiTypeList, which OnHide() hands to the game menu.
 */
#include "ui/screens/dungeons/ui_dungeon_result.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "characters/ai/monster_ai.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "modes/dungeons/dungeon_base.h"
#include "net/network_send.h"
#include "ui/hud/panels/ui_time_counter.h"
#include "ui/shell/reward_slots.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_Table;
using DUNGEONTYPE = DungeonBase::DUNGEONTYPE;
using CLEAR = DungeonBase::DUNGEONCLEARTYPE;

// Indexes into SuccessObjArray and FailObjArray, so the nodes in the template must stand in this
// order.
enum Row { kGoldRow, kExpRow, kItemRow };

// What sets one dungeon type apart here: its title, its entry counter, and the hub and screen that
// the menu path leads through. The counter is a pointer to member, applied to the player's status
// when the remaining entries are shown.
struct Kind {
    DUNGEONTYPE type;
    const char* name;  // a tower's name is followed by its floor
    EntranceCount CharacterStatus::* entries;
    UI_TYPE hub;
    UI_TYPE screen;
};

// A type without a row here gets no panel and no menu path, because Fill() stops at it. A new
// dungeon that pays items also needs a case in RewardItems(). The tower names end in a space
// because the floor follows directly, as in "명예의 탑 12층".
constexpr Kind kKinds[] = {
    {DUNGEONTYPE::GOLD, "골드 던전", &CharacterStatus::gold_dungeon_entrance_times, UI_TYPE::TRAINING,
     UI_TYPE::GOLDDUNGEON},
    {DUNGEONTYPE::EXP, "경험치 던전", &CharacterStatus::exp_dungeon_entrance_times, UI_TYPE::TRAINING,
     UI_TYPE::EXPDUNGEON},
    {DUNGEONTYPE::DAY, "요일 던전", &CharacterStatus::day_dungeon_entrance_times, UI_TYPE::TRAINING,
     UI_TYPE::DAYDUNGEON},
    {DUNGEONTYPE::EQUIP, "장비 던전", &CharacterStatus::equip_dungeon_entrance_times, UI_TYPE::TRAINING,
     UI_TYPE::EQUIPDUNGEON},
    {DUNGEONTYPE::INFINITYTOWER, "차원의 틈새 ", &CharacterStatus::infinity_tower_dungeon_entrance_times,
     UI_TYPE::CHALLENGE, UI_TYPE::INFINITYTOWER},
    {DUNGEONTYPE::HONORTOWER, "명예의 탑 ", &CharacterStatus::infinity_honor_dungeon_entrance_times, UI_TYPE::CHALLENGE,
     UI_TYPE::FREEFIGHTTOWER},
    {DUNGEONTYPE::ELITE, "정예 던전", &CharacterStatus::elite_dungeon_entrance_times, UI_TYPE::CHALLENGE,
     UI_TYPE::ELITEDUNGEON},
    {DUNGEONTYPE::SHADOW, "그림자 던전", &CharacterStatus::shadow_dungeon_entrance_times, UI_TYPE::CHALLENGE,
     UI_TYPE::SHADOWDUNGEON},
};

// Null for a type that has no row; otherwise the pointer stays valid, as the table is constant.
const Kind* KindOf(DUNGEONTYPE type) {
    for (const Kind& kind : kKinds) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

// A row that the template lacks is passed over, whether the list is too short or its entry is
// empty. The row must not be negative.
void Show(const std::vector<Ref<Node>>& rows, int row) {
    if (row < static_cast<int>(rows.size()) && rows[row]) rows[row]->SetActive(true);
}

template <class Rows>
std::vector<RewardItem> ItemsOf(const Rows& row) {
    return RewardItemsOf(row.reward_item_index, row.reward_item_num, row.reward_item_index.size(), false);
}

// The server may report a level, weekday or floor that the tables lack; the screen then shows no items.
std::vector<std::pair<int, int>> RewardItems(DUNGEONTYPE type, int level, int floor) {
    const XML_GameData_Table& table = *GetTable<XML_GameData_Table>();
    // Counts from 0 for Sunday like the day column of the rows, so the two compare without a
    // shift.
    const int day = HalcyraManager::instance->serverDay();
    switch (type) {
        case DUNGEONTYPE::DAY:
            for (const auto& row : table.DayDungeons()) {
                // Levels count from 0 and the rows from 1: level 2 finds the row of difficulty 3.
                if (row.day == day && row.difficulty == level + 1) return ItemsOf(row);
            }
            return {};
        case DUNGEONTYPE::EQUIP:
            for (const auto& row : table.EquipDungeons()) {
                if (row.index == level + 1) return ItemsOf(row);
            }
            return {};
        case DUNGEONTYPE::ELITE:
            for (const auto& row : table.EliteDungeons()) {
                if (row.index == level + 1) return ItemsOf(row);
            }
            return {};
        case DUNGEONTYPE::SHADOW:
            for (const auto& row : table.ShadowDungeons()) {
                if (row.index == level + 1) return ItemsOf(row);
            }
            return {};
        case DUNGEONTYPE::INFINITYTOWER:
            for (const auto& row : table.InfinityTowerFloors()) {
                // Floors are compared as they are, unlike levels: floor 12 finds index 12. A floor
                // gives a single pair of item and count.
                if (row.index == floor) return {{row.clear_item_index_1, row.clear_item_num_1}};
            }
            return {};
        case DUNGEONTYPE::HONORTOWER:
            for (const auto& row : table.HonorTowerFloors()) {
                if (row.index == floor) return {{row.clear_item_index_1, row.clear_item_num_1}};
            }
            return {};
        default: return {};
    }
}

// Null for a level outside the list as well as for an empty entry within it. The result points
// into the game data, which keeps ownership.
const Dungeon_Reward* RewardAt(const GameDataInfo::Rewards& rewards, int level) {
    if (level < 0 || level >= static_cast<int>(rewards.size()) || !rewards[level]) return nullptr;
    return &*rewards[level];
}

}  // namespace

HALCYRA_COMPONENT(UIDungeon_Result);

void UIDungeon_Result::Describe(Type<UIDungeon_Result>& type) {
    type.Base<TouchEffects<>>();
    type.Field("SuccessInfo", &UIDungeon_Result::SuccessInfo);
    type.Field("FailInfo", &UIDungeon_Result::FailInfo);
    type.Field("SuccessObjArray", &UIDungeon_Result::SuccessObjArray);
    type.Field("SuccessInfoClearTimeLabel", &UIDungeon_Result::SuccessInfoClearTimeLabel);
    type.Field("SuccessInfoGoldResultLabel", &UIDungeon_Result::SuccessInfoGoldResultLabel);
    type.Field("SuccessInfoExpResultLabel", &UIDungeon_Result::SuccessInfoExpResultLabel);
    type.Field("FailObjArray", &UIDungeon_Result::FailObjArray);
    type.Field("DungeonName", &UIDungeon_Result::DungeonName);
    type.Field("FailInfoRestCountLabel", &UIDungeon_Result::FailInfoRestCountLabel);
    type.Field("FailInfoGoldResultLabel", &UIDungeon_Result::FailInfoGoldResultLabel);
    type.Field("FailInfoExpResultLabel", &UIDungeon_Result::FailInfoExpResultLabel);
    type.Field("GoldBonusObj", &UIDungeon_Result::GoldBonusObj);
    type.Method("ClickOkBtn", &UIDungeon_Result::ClickOkBtn);
}

void UIDungeon_Result::ClickOkBtn() {
    GetNode().SetActive(false);
}

// --- Hooks ---

void UIDungeon_Result::OnShow() {
    // The flag is set as it is tested, so showing the screen again, for instance after its parent
    // was hidden, neither fills it twice nor takes the HUD away twice.
    if (std::exchange(isFilled_, true)) return;
    hudAway_.Take();
    Fill();
}

// Only switching the screen itself off closes it; a hidden parent does not.
void UIDungeon_Result::OnHide() {
    // The order of the tests matters: a hide that comes from the parent returns before isClosed_
    // is set, so the real closing can still happen later.
    if (ActiveSelf() || std::exchange(isClosed_, true)) return;
    if (ObjectManager::instance) {
        // The monsters of the run are taken to have the ids from 0 up to the count: with a count
        // of 3, the ids 0, 1 and 2 are removed. The count may be reset only after this loop, which
        // would otherwise find nothing to remove.
        for (int oid = 0; oid < MonsterAI::monsterCount(); ++oid) ObjectManager::instance->RemoveObject(oid);
    }
    MonsterAI::monsterCount() = 0;
    HalcyraManager::CloseSingleMode();
    // Replaces the menu's own path and leaves this one empty.
    if (UIGameMenu::instance) UIGameMenu::instance->uiTypeList = std::exchange(uiTypeList, {});
    if (UITimeCounter::instance) UITimeCounter::instance->CloseCount();
    Network_Send::instance->C2G_Exit_Dungeon_Packet();
    GetNode().Destroy();
}

void UIDungeon_Result::OnDestroy() {
    // Done here and not in OnHide(), so that the HUD stays away while just a parent is hidden, and
    // comes back even if the screen is destroyed without having been closed.
    hudAway_.GiveBack();
}

// --- Filling ---

void UIDungeon_Result::Fill() {
    // Both panels start switched off, and the methods below switch on the one that fits. Without a
    // dungeon, or with a type that has no row, neither appears.
    SuccessInfo->SetActive(false);
    FailInfo->SetActive(false);
    const Ref<DungeonBase> dungeon = DungeonBase::instance;
    if (!dungeon) return;
    uiTypeList.clear();
    const Kind* kind = KindOf(dungeon->dungeonType);
    if (!kind) return;

    const int clearType = static_cast<int>(dungeon->clearType);
    const bool isTower = kind->type == DUNGEONTYPE::INFINITYTOWER || kind->type == DUNGEONTYPE::HONORTOWER;
    DungeonName->SetText(isTower ? Format("{0}{1}층", kind->name, dungeon->getfloor()) : std::string(kind->name));
    if (kind->type == DUNGEONTYPE::GOLD) {
        ShowGold(clearType);
    } else if (kind->type == DUNGEONTYPE::EXP) {
        ShowExp(clearType);
    } else {
        const int level = HalcyraManager::instance->currentDundeonLevel;
        ShowItems(clearType, RewardItems(kind->type, level, dungeon->getfloor()));
    }
    // For the shadow dungeon this gives MENU, CHALLENGE, SHADOWDUNGEON. It is set on success and
    // failure alike.
    uiTypeList = {UI_TYPE::MENU, kind->hub, kind->screen};
    // The box takes the height of the panel shown.
    if (const Ref<Node> dialog = GetNode().Find("Popup")) dialog->Get<Widget>()->Reflow();
}

// The sum shown depends on the clear type. With a default of 1000, a clear reward of 500 and a
// bonus of 200, a bonus clear shows 1,700, a plain clear 1,500 and a failure 1,000. Any other
// clear type leaves both panels off.
void UIDungeon_Result::ShowGold(int clearType) {
    const Dungeon_Reward* found =
        RewardAt(HalcyraManager::instance->gameData.gold_dungeon_reward, HalcyraManager::instance->currentDundeonLevel);
    // The default-made reward lets the sums below be formed without a null test; amount() then
    // drops them and gives an empty text.
    const Dungeon_Reward reward = found ? *found : Dungeon_Reward{};
    // A difficulty that the game data has no reward for shows no amount rather than a made-up 0.
    const auto amount = [found](int gold) { return found ? Format("{0:n0}", gold) : std::string(); };
    switch (static_cast<DungeonBase::DUNGEONCLEARTYPE>(clearType)) {
        case CLEAR::BONUSCLEAR:
            SuccessInfo->SetActive(true);
            SuccessInfoGoldResultLabel->SetText(
                amount(reward.reward_default_gold + reward.bonus_clear_gold + reward.reward_clear_gold));
            Show(SuccessObjArray, kGoldRow);
            ShowClearTime();
            if (GoldBonusObj) GoldBonusObj->SetActive(true);
            break;
        case CLEAR::CLEAR:
            SuccessInfo->SetActive(true);
            // The third child of the gold row is the bonus mark. A row with fewer children has
            // none to hide.
            if (kGoldRow < SuccessObjArray.size() && SuccessObjArray[kGoldRow]->Children().size() > 2)
                SuccessObjArray[kGoldRow]->Children()[2]->SetActive(false);
            SuccessInfoGoldResultLabel->SetText(amount(reward.reward_default_gold + reward.reward_clear_gold));
            Show(SuccessObjArray, kGoldRow);
            // Without the bonus mark the row closes up about its middle, under the title.
            if (kGoldRow < SuccessObjArray.size()) {
                if (const Ref<Widget> row = SuccessObjArray[kGoldRow]->Get<Widget>()) row->Reflow();
            }
            ShowClearTime();
            break;
        case CLEAR::FAIL:
            FailInfo->SetActive(true);
            FailInfoGoldResultLabel->SetText(amount(reward.reward_default_gold));
            Show(FailObjArray, kGoldRow);
            ShowRestCount();
            break;
    }
}

// With 30 experience for each monster and a most of 5000, 100 kills show 3,000, while 200 kills
// would make 6,000 and show 5,000. A level without a reward entry still opens its panel, with an
// empty amount.
void UIDungeon_Result::ShowExp(int clearType) {
    const Dungeon_Reward* reward =
        RewardAt(HalcyraManager::instance->gameData.exp_dungeon_reward, HalcyraManager::instance->currentDundeonLevel);
    // The run gains no more than the level's most, whatever the kills; the window shows what was gained.
    const std::string exp =
        reward
            ? Format("{0:n0}", std::min(reward->max_exp, DungeonBase::instance->GetKillCount() * reward->monster_exp))
            : std::string();
    if (clearType == static_cast<int>(CLEAR::CLEAR)) {
        SuccessInfo->SetActive(true);
        SuccessInfoExpResultLabel->SetText(exp);
        Show(SuccessObjArray, kExpRow);
        ShowClearTime();
    } else if (clearType == static_cast<int>(CLEAR::FAIL)) {
        FailInfo->SetActive(true);
        FailInfoExpResultLabel->SetText(exp);
        Show(FailObjArray, kExpRow);
        ShowRestCount();
    }
}

// The items count only for a clear; a failure shows the remaining entries instead. An empty list
// still opens the success panel with its clear time.
void UIDungeon_Result::ShowItems(int clearType, const std::vector<std::pair<int, int>>& items) {
    if (clearType == static_cast<int>(CLEAR::FAIL)) {
        FailInfo->SetActive(true);
        return ShowRestCount();
    }
    if (clearType != static_cast<int>(CLEAR::CLEAR)) return;
    SuccessInfo->SetActive(true);
    if (kItemRow < SuccessObjArray.size()) {
        const Ref<Node>& row = SuccessObjArray[kItemRow];
        for (const auto& [index, count] : items) {
            // Index 0 stands for an unused slot, so a tower floor whose item index is 0 adds no
            // icon.
            if (index == 0) continue;
            // Named beneath, as the entry screens name the same reward: a bare icon and figure tell little.
            const Ref<UIPopupItemIcon> slot = UIPopupItemIcon::OpenUnder(row, index, count);
            if (slot && slot->nameLabel) slot->nameLabel->SetActive(true);
        }
        // The slots come at one place; a row that lays them out side by side does so now.
        if (const Ref<Grid> grid = row->Get<Grid>()) grid->Reposition();
    }
    Show(SuccessObjArray, kItemRow);
    ShowClearTime();
}

void UIDungeon_Result::ShowClearTime() {
    const int seconds = DungeonBase::instance->realPlayerTime();
    // Minutes do not roll over into hours: 125 seconds read as 2분 5초, and 3700 as 61분 40초.
    SuccessInfoClearTimeLabel->SetText(Format("클리어 시간: {0}분 {1}초", seconds / 60, seconds % 60));
}

// Relies on the dungeon still being there, which Fill() has checked before any path leads here.
void UIDungeon_Result::ShowRestCount() {
    const Kind* kind = KindOf(DungeonBase::instance->dungeonType);
    const Shared<ObjectData> player = ObjectManager::instance ? ObjectManager::instance->playerObject() : nullptr;
    // The kind's member pointer picks the counter that belongs to this dungeon from the player's
    // status. Without a player object the label shows 0.
    const int left = kind && player ? (player->status.*kind->entries).Remaining() : 0;
    FailInfoRestCountLabel->SetText(Format("남은 횟수 : {0}", left));
    // The panel was laid out with room for every row; only the one shown keeps its room.
    if (const Ref<Widget> panel = FailInfo->Get<Widget>()) panel->Reflow();
}

}  // namespace halcyra
