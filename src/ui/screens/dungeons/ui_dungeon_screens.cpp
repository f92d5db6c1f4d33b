/*
 * Shows the entry screens of six dungeon kinds and begins the entry. Init draws a screen when it
 * opens, and SetDungeonInfo redraws the parts that depend on currLevel and, where there are tabs,
 * on the chosen weekday or class. EnterDungeon goes through PassesChecks with that dungeon's entry
 * count, then the base step, and then either starts the dungeon through HalcyraManager (gold,
 * experience, weekday) or sends an entry packet (equipment, elite, shadow). Levels count from 0 on
 * the screens and from 1 in the table rows, hence the currLevel + 1 in the row lookups.
 */
#include "ui/screens/dungeons/ui_dungeon_screens.h"

#include <array>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "data/records/character_status.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/spawn_tables.h"
#include "data/util/battle_points.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/ui/atlases.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "ui/hud/game_talk_ui.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_tab_base.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_Table;

constexpr size_t kRewardSlots = 5;
constexpr size_t kDayRewardSlots = 2;

// Needs a player object in the ObjectManager, as the pointer is followed without a check.
CharacterStatus& Status() {
    return ObjectManager::instance->playerObject()->status;
}

const XML_GameData_Table& GameData() {
    return *GetTable<XML_GameData_Table>();
}

// The first row whose column equals the value.
template <class Rows, class Column>
auto FirstRow(const Rows& rows, Column column, int value) -> const typename Rows::value_type* {
    // Rows are taken by reference because the returned pointer must point into the table itself,
    // not at a loop copy.
    for (const auto& row : rows) {
        if (row.*column == value) return &row;
    }
    // Callers test for null and then leave the level row as it was.
    return nullptr;
}

// Pairs each item index with its count, in column order. The loop ends at the smaller of `slots`
// and the length of reward_item_index, so a row with 3 items and 5 slots gives 3 pairs. The count
// column must be at least as long as the index column.
template <class Row>
std::vector<std::pair<int, int>> ItemsOf(const Row& row, size_t slots) {
    std::vector<std::pair<int, int>> items;
    for (size_t i = 0; i < slots && i < row.reward_item_index.size(); ++i)
        items.emplace_back(row.reward_item_index[i], row.reward_item_num[i]);
    return items;
}

void ShowOwnBattlePoint(Label& label) {
    label.SetText(Format("{0:n0}", CommonUtil::GetPlayerBattlePoint()));
}

}  // namespace

HALCYRA_COMPONENT(UIGoldDungeon);
HALCYRA_COMPONENT(UIExpDungeon);
HALCYRA_COMPONENT(UIEquipDungeon);
HALCYRA_COMPONENT(UIEliteDungeon);
HALCYRA_COMPONENT(UIDailyDungeon);
HALCYRA_COMPONENT(UIShadowDungeon);

// --- Gold ---

void UIGoldDungeon::Describe(Type<UIGoldDungeon>& type) {
    type.Base<UIDungeonBase>();
    // Fields without Optional are used with no null check, so a screen has to supply them.
    // Optional ones are tested before use.
    type.Field("goldLabel", &UIGoldDungeon::goldLabel);
    type.Field("clearGoldLabel", &UIGoldDungeon::clearGoldLabel);
}

void UIGoldDungeon::Init() {
    UseMap("golddungeon");
    UIDungeonBase::Init();
    ShowEntries(Status().gold_dungeon_entrance_times);
    ShowGold();
}

void UIGoldDungeon::SetDungeonInfo() {
    UIDungeonBase::SetDungeonInfo();
    ShowGold();
    using Row = TXGameTable::XML_GameData_gold_dungeonData;
    // Level 0 on the screen is the row of difficulty 1. The gold amounts don't come from this row
    // but from gold_dungeon_reward, which ShowGold indexes by currLevel directly.
    if (const auto* row = FirstRow(GameData().GoldDungeons(), &Row::difficulty, currLevel + 1))
        ShowLevelRow(row->power, row->Level);
}

void UIGoldDungeon::ShowGold() {
    const auto& rewards = HalcyraManager::instance->gameData.gold_dungeon_reward;
    // The reward list is indexed from 0 and may hold null entries. With no reward for the level,
    // both labels keep their former text.
    if (currLevel < 0 || currLevel >= static_cast<int>(rewards.size()) || !rewards[currLevel]) return;
    goldLabel->SetText(Format("골드\n{0:n0}", rewards[currLevel]->reward_default_gold));
    clearGoldLabel->SetText(Format("골드\n{0:n0}", rewards[currLevel]->reward_clear_gold));
}

void UIGoldDungeon::EnterDungeon() {
    // The checks come first, so a refused entry changes nothing in the manager and starts no
    // dungeon.
    if (!PassesChecks(Status().gold_dungeon_entrance_times)) return;
    UIDungeonBase::EnterDungeon();
    HalcyraManager::instance->StartGolddeon();
}

// --- Experience ---

void UIExpDungeon::Describe(Type<UIExpDungeon>& type) {
    type.Base<UIDungeonBase>();
    type.Field("expLabel", &UIExpDungeon::expLabel).Optional();
}

void UIExpDungeon::Init() {
    UseMap("expdungeon02");
    UIDungeonBase::Init();
    ShowEntries(Status().exp_dungeon_entrance_times);
    if (expLabel) expLabel->SetText("");
}

void UIExpDungeon::SetDungeonInfo() {
    UIDungeonBase::SetDungeonInfo();
    using Row = TXGameTable::XML_GameData_exp_dungeonData;
    if (const auto* row = FirstRow(GameData().ExpDungeons(), &Row::difficulty, currLevel + 1))
        ShowLevelRow(row->power, row->Level);
}

void UIExpDungeon::EnterDungeon() {
    if (!PassesChecks(Status().exp_dungeon_entrance_times)) return;
    UIDungeonBase::EnterDungeon();
    HalcyraManager::instance->StartExpdeon();
    // The menu is closed last, after the dungeon has been started. The equipment screen closes it
    // before its base step instead.
    UIGameMenu::instance->Close_Window();
}

// --- Equipment ---

void UIEquipDungeon::Describe(Type<UIEquipDungeon>& type) {
    type.Base<UIDungeonBase>();
}

void UIEquipDungeon::Init() {
    UseMap("EquipDungeon");
    UIDungeonBase::Init();
    ShowEntries(Status().equip_dungeon_entrance_times);
    RewardItemSeting();
}

void UIEquipDungeon::SetDungeonInfo() {
    UIDungeonBase::SetDungeonInfo();
    RewardItemSeting();
}

void UIEquipDungeon::RewardItemSeting() {
    // Cleared before the lookup, so that a level without a row doesn't go on showing the rewards
    // of the level before it.
    ClearList();
    using Row = TXGameTable::XML_GameData_equip_dungeonData;
    // Equipment and shadow rows are matched by their index column, the gold, experience and elite
    // rows by difficulty.
    const auto* row = FirstRow(GameData().EquipDungeons(), &Row::index, currLevel + 1);
    if (!row) return;
    ShowLevelRow(row->power, row->Level);
    ShowRewards(ItemsOf(*row, kRewardSlots));
}

// Closes the windows before the party is left.
void UIEquipDungeon::EnterDungeon() {
    if (!PassesChecks(Status().equip_dungeon_entrance_times)) return;
    UIGameMenu::instance->Close_Window();
    UIDungeonBase::EnterDungeon();
    // The level sent is the manager's currentDundeonLevel, read after the base step. The shadow
    // entry sends its own currLevel instead.
    Network_Send::instance->C2G_Enter_Equip_Packet(HalcyraManager::instance->currentDundeonLevel);
}

// --- Elite ---

void UIEliteDungeon::Describe(Type<UIEliteDungeon>& type) {
    type.Base<UIDungeonBase>();
    type.Field("BossNameLabel", &UIEliteDungeon::BossNameLabel);
    type.Field("BossSpr", &UIEliteDungeon::BossSpr).Optional();
}

void UIEliteDungeon::Init() {
    UseMap("EliteDungeon");
    UIDungeonBase::Init();
    ShowEntries(Status().elite_dungeon_entrance_times);
}

void UIEliteDungeon::SetDungeonInfo() {
    UIDungeonBase::SetDungeonInfo();
    RewardItemSeting();
    // The picture follows BossNpcID, while the name label set in RewardItemSeting follows the
    // first npc of the monster list.
    const auto npc = GetTable<TXGameTable::XML_Npc_Table>()->Find(BossNpcID);
    if (!npc || !BossSpr) return;
    if (npc->portrait.empty()) return BossSpr->SetSprite("");
    // Portraits are the talk overlay's; one that no atlas of it holds leaves the picture as it was.
    const auto& atlases = GameTalkUI::Get().arrAtlas;
    // The first atlas in the overlay's order that holds the portrait is used.
    const auto atlas = std::ranges::find_if(
        atlases, [&](const std::string& name) { return Atlases::instance->Holds(npc->portrait, name); });
    if (atlas == atlases.end()) return;
    // The atlas goes first because the sprite is looked up in it, and the size last because
    // SpriteSize has to measure the new sprite.
    BossSpr->SetAtlas(*atlas);
    BossSpr->SetSprite(npc->portrait);
    BossSpr->SetSize(BossSpr->SpriteSize());
}

void UIEliteDungeon::RewardItemSeting() {
    ClearList();
    using Row = TXGameTable::XML_GameData_elite_dungeonData;
    const auto* row = FirstRow(GameData().EliteDungeons(), &Row::difficulty, currLevel + 1);
    // Without a row the limit level, the level row and the boss name all stay as they were, and
    // only the reward list is cleared.
    if (!row) return;
    setLimitLevel(row->Level);
    ShowLevelRow(row->power, row->Level);
    ShowRewards(ItemsOf(*row, kRewardSlots));
    // The second key is the weekday in the daily dungeon and the class in the shadow dungeon.
    // Elite monsters have no such split, so it is 0 here.
    const MonsterList* list = FindList(currLevel, 0);
    // The empty check has to come before front(), which is undefined on an empty list.
    if (!list || list->npcList.empty()) return;
    if (const auto npc = GetTable<TXGameTable::XML_Npc_Table>()->Find(list->npcList.front()))
        BossNameLabel->SetText(Format("Lv.{0} {1}", npc->level, npc->name_index));
}

void UIEliteDungeon::EnterDungeon() {
    if (!PassesChecks(Status().elite_dungeon_entrance_times)) return;
    UIDungeonBase::EnterDungeon();
    Network_Send::instance->C2G_Enter_Elite_Packet(HalcyraManager::instance->currentDundeonLevel);
}

// --- Day of week ---

namespace {

// In tab order, so it is indexed by currDayIndex and not by a row's weekday.
constexpr std::array<const char*, 7> kDayNames{"월요일", "화요일", "수요일", "목요일", "금요일", "토요일", "일요일"};

// Tabs count from Monday, the rows from Sunday.
int RowDayOf(int tab) {
    // Tab 0, Monday, gives 1, and tab 6, Sunday, wraps round to 0.
    return (tab + 1) % 7;
}

}  // namespace

void UIDailyDungeon::Describe(Type<UIDailyDungeon>& type) {
    type.Base<UIDungeonBase>();
    type.Field("TabArray", &UIDailyDungeon::TabArray);
    type.Field("dayLabel", &UIDailyDungeon::dayLabel);
    type.Field("bossSpr", &UIDailyDungeon::bossSpr).Optional();
    type.Method("ClickDayTab", &UIDailyDungeon::ClickDayTab);
    type.Method("BtnEffectTab", &UIDailyDungeon::BtnEffectTab);
}

// Does its own setup without calling the base Init. The tab is chosen before anything is drawn,
// since the title, monsters and rewards all read currDayIndex.
void UIDailyDungeon::Init() {
    GetNode().SetActive(true);
    const int today = HalcyraManager::instance->serverDay();
    // The reverse of RowDayOf: Sunday 0 gives 6 and Wednesday 3 gives 2. Adding 6 instead of
    // subtracting 1 keeps Sunday from becoming -1, as % keeps the sign in C++.
    todayIndex = (today + 6) % 7;
    // Every tab is switched off first, so the one chosen at an earlier opening doesn't stay lit
    // beside today's.
    for (const Ref<UITabBase>& tab : TabArray) tab->NonActive();
    currDayIndex = todayIndex;
    if (currDayIndex < static_cast<int>(TabArray.size())) TabArray[currDayIndex]->Active();
    ShowDay();
    ShowEntries(Status().day_dungeon_entrance_times);

    SelectLastLevel();
    ShowOwnBattlePoint(*currBattlePower);

    // The function passed in picks the column that becomes the second key of FindList. This has to
    // run before SetDungeonInfo, which looks the lists up.
    CollectMonsters([](const TXGameTable::XML_Respawn_Data& row) { return row.dayofweek; });
    SetDungeonInfo();
    // SetDungeonInfo returns early without a monster label or a list for the day, so the rewards
    // are filled here in either case.
    RewardItemSeting(today);
}

void UIDailyDungeon::ShowDay() {
    // The pictures are named by tab number, "0" for Monday to "6" for Sunday.
    if (bossSpr) bossSpr->SetSprite(std::to_string(currDayIndex));
    if (currDayIndex >= 0 && currDayIndex < static_cast<int>(kDayNames.size()))
        dayLabel->SetText(kDayNames[currDayIndex]);
}

void UIDailyDungeon::SetDungeonInfo() {
    if (!monsterListLabel) return;
    const int day = RowDayOf(currDayIndex);
    const MonsterList* list = FindList(currLevel, day);
    if (!list) return;
    // Kept aside and put back, so that building the text for the chosen day leaves BossNpcID
    // unchanged.
    const int boss = BossNpcID;
    monsterListLabel->SetText(MonsterText(*list));
    BossNpcID = boss;
    RewardItemSeting(day);
}

void UIDailyDungeon::RewardItemSeting(int day) {
    ClearList();
    for (const auto& row : GameData().DayDungeons()) {
        // Two columns must match, which FirstRow can't do. On Wednesday's tab at currLevel 1 this
        // looks for day 3 and difficulty 2. The first match ends the search.
        if (row.day != day || row.difficulty != currLevel + 1) continue;
        ShowLevelRow(row.power, row.Level);
        return ShowRewards(ItemsOf(row, kDayRewardSlots));
    }
}

void UIDailyDungeon::ClickDayTab(const Ref<Node>& tab) {
    if (!tab) return;
    // On success currDayIndex already holds the new tab, and the calls below rely on that.
    // Otherwise nothing is redrawn.
    if (!SwitchTab(TabArray, currDayIndex, tab->Name())) return;
    ShowDay();
    RewardItemSeting(RowDayOf(currDayIndex));
    SetDungeonInfo();
}

void UIDailyDungeon::BtnEffectTab(const Ref<Node>& tab) {
    PlayTabEffect(tab, {0, 33, 0}, {0.5f, 1, 1}, Vec3(0.8f));
}

bool UIDailyDungeon::PassesOwnCheck() {
    constexpr int kOtherDayText = 5506;
    // Other days can be looked at but not entered. The comparison uses the day taken in Init.
    if (currDayIndex == todayIndex) return true;
    CommonUtil::OpenWarningMsg(kOtherDayText);
    return false;
}

void UIDailyDungeon::EnterDungeon() {
    if (!PassesChecks(Status().day_dungeon_entrance_times)) return;
    UIDungeonBase::EnterDungeon();
    HalcyraManager::instance->StartDaydeon();
    UIGameMenu::instance->Close_Window();
}

// --- Shadow ---

namespace {

// In the order of ClassTabs, as both are indexed by currClassType.
constexpr std::array<const char*, 5> kShadowTitles{
    "어둠의 기운을 숭배하는 다른 차원의 성전사", "흑마법에 잠식당한 다른 차원의 랜서",
    "저주받은 마검에 의해 타락한 다른 차원의 엣지 워커", "분노에 사로잡혀 이성을 잃은 다른 차원의 거너",
    "광기에 빠져버린 다른 차원의 소울이터"};

}  // namespace

void UIShadowDungeon::Describe(Type<UIShadowDungeon>& type) {
    type.Base<UIDungeonBase>();
    type.Field("ClassTabs", &UIShadowDungeon::ClassTabs);
    type.Field("chBgSpr", &UIShadowDungeon::chBgSpr).Optional();
    type.Field("TitleLabel", &UIShadowDungeon::TitleLabel);
    type.Method("ChangeClass", &UIShadowDungeon::ChangeClass);
    type.Method("BtnEffectTab", &UIShadowDungeon::BtnEffectTab);
}

void UIShadowDungeon::Init() {
    UseMap("ShadowDundeon");
    ShowEntries(Status().shadow_dungeon_entrance_times);
    SelectLastLevel();
    ShowOwnBattlePoint(*currBattlePower);

    for (const Ref<UITabBase>& tab : ClassTabs) tab->NonActive();
    // Opening the screen goes back to the first class, and tab, portrait and title are set to
    // match it.
    currClassType = 0;
    if (!ClassTabs.empty()) ClassTabs[0]->Active();
    if (chBgSpr) chBgSpr->SetSprite(CommonUtil::GetClassPortraitName(0));
    TitleLabel->SetText(kShadowTitles[0]);

    CollectMonsters([](const TXGameTable::XML_Respawn_Data& row) { return row.classtype; });
    SetDungeonInfo();
    RewardItemSeting();
}

// The level gate follows the level even where a class has no monsters listed, so that a level is never entered
// behind the gate of another.
void UIShadowDungeon::SetDungeonInfo() {
    if (monsterListLabel) {
        if (const MonsterList* list = FindList(currLevel, currClassType)) monsterListLabel->SetText(MonsterText(*list));
    }
    RewardItemSeting();
}

void UIShadowDungeon::RewardItemSeting() {
    ClearList();
    using Row = TXGameTable::XML_GameData_shadow_dungeonData;
    // The row depends on the level alone, so the rewards and the level gate are the same for all
    // classes.
    const auto* row = FirstRow(GameData().ShadowDungeons(), &Row::index, currLevel + 1);
    if (!row) return;
    ShowLevelRow(row->power, row->Level);
    ShowRewards(ItemsOf(*row, kRewardSlots));
}

void UIShadowDungeon::ChangeClass(const std::string& name) {
    if (!SwitchTab(ClassTabs, currClassType, name)) return;
    // Read after SwitchTab, so it is the new class.
    const int index = currClassType;
    SetDungeonInfo();
    if (chBgSpr) {
        chBgSpr->SetSprite(CommonUtil::GetClassPortraitName(index));
        chBgSpr->SetSize(chBgSpr->SpriteSize());
    }
    // A tab beyond the five titles keeps the title shown before.
    if (index < static_cast<int>(kShadowTitles.size())) TitleLabel->SetText(kShadowTitles[index]);
}

void UIShadowDungeon::BtnEffectTab(const Ref<Node>& tab) {
    PlayTabEffect(tab, {0, 32, 0}, {0.8f, 1, 1}, kOne);
}

// The class is kept even when the entry then fails.
bool UIShadowDungeon::PassesOwnCheck() {
    // The entry packet carries only the level, so the chosen class is left in the manager.
    HalcyraManager::instance->shadowClassType = currClassType;
    return true;
}

void UIShadowDungeon::EnterDungeon() {
    if (!PassesChecks(Status().shadow_dungeon_entrance_times)) return;
    UIDungeonBase::EnterDungeon();
    Network_Send::instance->C2G_Enter_Shadow_Packet(currLevel);
}

}  // namespace halcyra
