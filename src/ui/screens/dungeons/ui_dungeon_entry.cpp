#include "ui/screens/dungeons/ui_dungeon_entry.h"

#include <array>
#include <optional>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "data/records/character_status.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/spawn_tables.h"
#include "data/util/battle_points.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "ui/hud/game_talk_ui.h"
#include "ui/screens/common/tab_switcher.h"
#include "ui/screens/dungeons/ui_dungeon_monster.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_tab_base.h"
#include "world/my_character.h"

namespace halcyra {

// What a level of a dungeon asks and pays: its game-data row.
struct DungeonLevelRow {
    int power = 0;
    int level = 0;
    // Item index and count of each reward slot; none for a dungeon that pays out in its own way.
    std::vector<std::pair<int, int>> rewards;
};

struct DungeonEntryMode {
    std::string_view name;
    // The map row of that file name gives `mapID`; empty keeps the template's.
    std::string_view mapFile;
    UIDungeonEntry::Variant variant;
    EntranceCount CharacterStatus::* entries;
    // The row of a level, from 0, and of the key of the second tab row.
    std::optional<DungeonLevelRow> (*levelRow)(int level, int key);
    // Sent after the checks, the party leave and the closing of the windows, with the level from 0.
    void (*request)(int level);
};

namespace {

using TXGameTable::XML_GameData_dungeon;
using TXGameTable::XML_GameData_Table;
using Variant = UIDungeonEntry::Variant;

constexpr int kFiveSlots = 5;
constexpr int kDaySlots = 2;

const XML_GameData_Table& GameData() {
    return *GetTable<XML_GameData_Table>();
}

template <int kSlots, class Row>
DungeonLevelRow LevelRowOf(const Row& row) {
    DungeonLevelRow level{.power = row.power, .level = row.Level, .rewards = {}};
    if constexpr (kSlots > 0) {
        for (size_t i = 0; i < kSlots && i < row.reward_item_index.size(); ++i)
            level.rewards.emplace_back(row.reward_item_index[i], row.reward_item_num[i]);
    }
    return level;
}

// The first row whose column holds the level's number, which counts from 1.
template <auto kRows, auto kColumn, int kSlots>
std::optional<DungeonLevelRow> RowOfLevel(int level, int /*key*/) {
    for (const auto& row : (GameData().*kRows)()) {
        if (row.*kColumn == level + 1) return LevelRowOf<kSlots>(row);
    }
    return std::nullopt;
}

// `day` from 0, Sunday.
std::optional<DungeonLevelRow> RowOfDay(int level, int day) {
    for (const auto& row : GameData().DayDungeons()) {
        if (row.day == day && row.difficulty == level + 1) return LevelRowOf<kDaySlots>(row);
    }
    return std::nullopt;
}

int DungeonLevel() {
    return HalcyraManager::instance->currentDundeonLevel;
}

constexpr DungeonEntryMode kModes[] = {
    {"gold", "golddungeon", Variant::None, &CharacterStatus::gold_dungeon_entrance_times,
     RowOfLevel<&XML_GameData_Table::GoldDungeons, &XML_GameData_dungeon::difficulty, 0>,
     [](int) { HalcyraManager::instance->StartGolddeon(); }},
    {"exp", "expdungeon02", Variant::None, &CharacterStatus::exp_dungeon_entrance_times,
     RowOfLevel<&XML_GameData_Table::ExpDungeons, &XML_GameData_dungeon::difficulty, 0>,
     [](int) { HalcyraManager::instance->StartExpdeon(); }},
    {"equip", "EquipDungeon", Variant::None, &CharacterStatus::equip_dungeon_entrance_times,
     RowOfLevel<&XML_GameData_Table::EquipDungeons, &XML_GameData_dungeon::index, kFiveSlots>,
     [](int) { Network_Send::instance->C2G_Enter_Equip_Packet(DungeonLevel()); }},
    {"elite", "EliteDungeon", Variant::None, &CharacterStatus::elite_dungeon_entrance_times,
     RowOfLevel<&XML_GameData_Table::EliteDungeons, &XML_GameData_dungeon::difficulty, kFiveSlots>,
     [](int) { Network_Send::instance->C2G_Enter_Elite_Packet(DungeonLevel()); }},
    {"day", "", Variant::Weekday, &CharacterStatus::day_dungeon_entrance_times, RowOfDay,
     [](int) { HalcyraManager::instance->StartDaydeon(); }},
    {"shadow", "ShadowDundeon", Variant::Class, &CharacterStatus::shadow_dungeon_entrance_times,
     RowOfLevel<&XML_GameData_Table::ShadowDungeons, &XML_GameData_dungeon::index, kFiveSlots>,
     [](int level) { Network_Send::instance->C2G_Enter_Shadow_Packet(level); }},
};

constexpr std::array<const char*, 7> kDayNames{"월요일", "화요일", "수요일", "목요일", "금요일", "토요일", "일요일"};

constexpr std::array<const char*, 5> kShadowTitles{
    "어둠의 기운을 숭배하는 다른 차원의 성전사", "흑마법에 잠식당한 다른 차원의 랜서",
    "저주받은 마검에 의해 타락한 다른 차원의 엣지 워커", "분노에 사로잡혀 이성을 잃은 다른 차원의 거너",
    "광기에 빠져버린 다른 차원의 소울이터"};

// Tabs count from Monday, the rows from Sunday.
int RowDayOf(int tab) {
    return (tab + 1) % 7;
}

const DungeonEntryMode* FindMode(std::string_view name) {
    const auto* found = std::ranges::find(kModes, name, &DungeonEntryMode::name);
    return found == std::end(kModes) ? nullptr : found;
}

}  // namespace

HALCYRA_COMPONENT(UIDungeonEntry);

void UIDungeonEntry::Describe(Type<UIDungeonEntry>& type) {
    type.Base<UIDungeonBase>();
    type.Field("mode", &UIDungeonEntry::mode);
    type.Field("TabArray", &UIDungeonEntry::TabArray).Optional();
    type.Field("dayLabel", &UIDungeonEntry::dayLabel).Optional();
    type.Field("bossSpr", &UIDungeonEntry::bossSpr).Optional();
    type.Field("ClassTabs", &UIDungeonEntry::ClassTabs).Optional();
    type.Field("chBgSpr", &UIDungeonEntry::chBgSpr).Optional();
    type.Field("TitleLabel", &UIDungeonEntry::TitleLabel).Optional();
    type.Field("mapNameLabel", &UIDungeonEntry::mapNameLabel).Optional();
    type.Field("goldLabel", &UIDungeonEntry::goldLabel).Optional();
    type.Field("clearGoldLabel", &UIDungeonEntry::clearGoldLabel).Optional();
    type.Field("expLabel", &UIDungeonEntry::expLabel).Optional();
    type.Field("monsterExpLabel", &UIDungeonEntry::monsterExpLabel).Optional();
    type.Field("maxExpLabel", &UIDungeonEntry::maxExpLabel).Optional();
    type.Field("BossNameLabel", &UIDungeonEntry::BossNameLabel).Optional();
    type.Field("BossSpr", &UIDungeonEntry::BossSpr).Optional();
    type.Field("monsterCards", &UIDungeonEntry::monsterCards).Optional();
    type.Method("ClickDayTab", &UIDungeonEntry::ClickDayTab);
    type.Method("ChangeClass", &UIDungeonEntry::ChangeClass);
    type.Method("BtnEffectTab", &UIDungeonEntry::BtnEffectTab);
}

// The monster lists are built once; the rows follow every change of a tab.
void UIDungeonEntry::Init() {
    row_ = FindMode(mode);
    if (!row_) return LogError("UIDungeonEntry: no dungeon is called \"{}\"", mode);
    if (!row_->mapFile.empty()) UseMap(row_->mapFile);
    ShowMapName();
    GetNode().SetActive(true);
    if (const EntranceCount* used = Entries()) ShowEntries(*used);
    SelectLastLevel();
    // Without colour, until a level's row compares it.
    currBattlePower->SetText(Format("{0:n0}", CommonUtil::GetPlayerBattlePoint()));

    if (row_->variant == Variant::Weekday) {
        todayIndex = (HalcyraManager::instance->serverDay() + 6) % 7;
        currDayIndex = todayIndex;
        SelectTab(TabArray, currDayIndex);
    } else if (row_->variant == Variant::Class) {
        currClassType = 0;
        SelectTab(ClassTabs, currClassType);
    }
    ShowVariant(false);
    const Variant variant = row_->variant;
    CollectMonsters([variant](const TXGameTable::XML_Respawn_Data& row) {
        return variant == Variant::Weekday ? row.dayofweek : variant == Variant::Class ? row.classtype : 0;
    });
    if (expLabel) expLabel->SetText("");
    SetDungeonInfo();
}

void UIDungeonEntry::ShowMapName() {
    if (!mapNameLabel) return;
    const auto maps = GetTable<TXGameTable::XML_Map_Table>();
    if (!maps) return;
    for (const TXGameTable::XML_Map& map : maps->smap) {
        if (map.index == mapID) return mapNameLabel->SetText(map.name);
    }
}

// The level gate follows the level even where the second tab has no monsters listed, so that a level is never
// entered behind the gate of another.
void UIDungeonEntry::SetDungeonInfo() {
    if (!row_) return;
    ShowMonsters();
    ShowGold();
    ShowExp();
    ShowLevelAndRewards();
    ShowBoss();
}

// --- Taps ---

void UIDungeonEntry::ClickDayTab(const Ref<Node>& tab) {
    if (!tab || !SwitchVariant(tab->Name())) return;
    ShowVariant(false);
    SetDungeonInfo();
}

void UIDungeonEntry::ChangeClass(const std::string& name) {
    if (!SwitchVariant(name)) return;
    SetDungeonInfo();
    ShowVariant(true);
}

void UIDungeonEntry::BtnEffectTab(const Ref<Node>& tab) {
    if (!row_) return;
    if (row_->variant == Variant::Weekday) PlayTabEffect(tab, {0, 33, 0}, {0.5f, 1, 1}, Vec3(0.8f));
    if (row_->variant == Variant::Class) PlayTabEffect(tab, {0, 32, 0}, {0.8f, 1, 1}, kOne);
}

void UIDungeonEntry::EnterDungeon() {
    const EntranceCount* used = row_ ? Entries() : nullptr;
    if (!used || !PassesChecks(*used)) return;
    UIDungeonBase::EnterDungeon();
    row_->request(currLevel);
}

// Another weekday than today is refused; the class is kept even when the entry then fails.
bool UIDungeonEntry::PassesOwnCheck() {
    constexpr int kOtherDayText = 5506;
    if (row_->variant == Variant::Class) HalcyraManager::instance->shadowClassType = currClassType;
    if (row_->variant != Variant::Weekday || currDayIndex == todayIndex) return true;
    CommonUtil::OpenWarningMsg(kOtherDayText);
    return false;
}

// --- Steps ---

const EntranceCount* UIDungeonEntry::Entries() const {
    const CharacterStatus* status = MyCharacter::Status();
    return status ? &(status->*row_->entries) : nullptr;
}

int UIDungeonEntry::VariantKey() const {
    if (row_->variant == Variant::Weekday) return RowDayOf(currDayIndex);
    if (row_->variant == Variant::Class) return currClassType;
    return 0;
}

bool UIDungeonEntry::SwitchVariant(std::string_view name) {
    if (!row_) return false;
    if (row_->variant == Variant::Weekday) return SwitchTab(TabArray, currDayIndex, name);
    if (row_->variant == Variant::Class) return SwitchTab(ClassTabs, currClassType, name);
    return false;
}

// The picture and caption of the chosen tab of the second row; `fitPicture` gives the picture its own size.
void UIDungeonEntry::ShowVariant(bool fitPicture) {
    Ref<Sprite> picture;
    if (row_->variant == Variant::Weekday) {
        picture = bossSpr;
        if (picture) picture->SetSprite(std::to_string(currDayIndex));
        if (dayLabel && InRange(kDayNames, currDayIndex)) dayLabel->SetText(kDayNames[currDayIndex]);
    } else if (row_->variant == Variant::Class) {
        picture = chBgSpr;
        if (picture) picture->SetSprite(CommonUtil::GetClassPortraitName(currClassType));
        if (TitleLabel && InRange(kShadowTitles, currClassType)) TitleLabel->SetText(kShadowTitles[currClassType]);
    }
    if (picture && fitPicture) picture->SetSize(picture->SpriteSize());
}

// The list of the level as text and as cards, where the template has them; a level without a list leaves both as
// they were.
void UIDungeonEntry::ShowMonsters() {
    if (!monsterListLabel && monsterCards.empty()) return;
    const MonsterList* list = FindList(currLevel, VariantKey());
    if (!list) return;
    const std::string text = MonsterText(*list);
    if (monsterListLabel) monsterListLabel->SetText(text);
    ShowMonsterCards(*list);
}

// An index without a row of the monster table is left out, as in the text.
void UIDungeonEntry::ShowMonsterCards(const MonsterList& list) {
    const auto& npcs = *GetTable<TXGameTable::XML_Npc_Table>();
    size_t shown = 0;
    for (const int index : list.npcList) {
        const auto npc = npcs.Find(index);
        if (!npc || shown >= monsterCards.size()) continue;
        monsterCards[shown]->GetNode().SetActive(true);
        monsterCards[shown++]->Show(*npc);
    }
    for (size_t i = shown; i < monsterCards.size(); ++i) monsterCards[i]->GetNode().SetActive(false);
    if (monsterCards.empty()) return;
    const Ref<Node> parent = monsterCards.front()->GetNode().Parent();
    if (const Ref<Grid> grid = parent ? parent->Get<Grid>() : nullptr) grid->Reposition();
}

void UIDungeonEntry::ShowGold() {
    if (!goldLabel || !clearGoldLabel) return;
    const auto& rewards = HalcyraManager::instance->gameData.gold_dungeon_reward;
    if (currLevel < 0 || currLevel >= static_cast<int>(rewards.size()) || !rewards[currLevel]) return;
    goldLabel->SetText(Format("골드\n{0:n0}", rewards[currLevel]->reward_default_gold));
    clearGoldLabel->SetText(Format("골드\n{0:n0}", rewards[currLevel]->reward_clear_gold));
}

void UIDungeonEntry::ShowExp() {
    if (!monsterExpLabel || !maxExpLabel) return;
    const auto& rewards = HalcyraManager::instance->gameData.exp_dungeon_reward;
    if (currLevel < 0 || currLevel >= static_cast<int>(rewards.size()) || !rewards[currLevel]) return;
    monsterExpLabel->SetText(Format("경험치\n{0:n0}", rewards[currLevel]->monster_exp));
    maxExpLabel->SetText(Format("경험치\n{0:n0}", rewards[currLevel]->max_exp));
}

// Without a row the reward slots are emptied and the labels keep their text.
void UIDungeonEntry::ShowLevelAndRewards() {
    ClearList();
    const std::optional<DungeonLevelRow> row = row_->levelRow(currLevel, VariantKey());
    if (!row) return;
    ShowLevelRow(row->power, row->level);
    if (!row->rewards.empty()) ShowRewards(row->rewards);
    // The strongest of the level, where the template names one.
    const MonsterList* list = BossNameLabel ? FindList(currLevel, VariantKey()) : nullptr;
    if (!list || list->npcList.empty()) return;
    if (const auto npc = GetTable<TXGameTable::XML_Npc_Table>()->Find(list->npcList.front()))
        BossNameLabel->SetText(Format("Lv.{0} {1}", npc->level, npc->name_index));
}

// The portrait of the level's boss. Portraits are the talk overlay's; one that no atlas of it holds leaves the
// picture as it was.
void UIDungeonEntry::ShowBoss() {
    if (!BossSpr) return;
    const auto npc = GetTable<TXGameTable::XML_Npc_Table>()->Find(BossNpcID);
    if (!npc) return;
    GameTalkUI::ShowPortrait(*BossSpr, npc->portrait);
}

}  // namespace halcyra
