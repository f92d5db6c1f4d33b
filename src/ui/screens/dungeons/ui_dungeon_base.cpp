/*
 * Carries the shared course of a dungeon entry screen. The first show picks a level tab, groups
 * the map's spawn rows into monster lists and prints the list of the current level; later shows
 * skip this. A tab tap moves the check, stores the level in HalcyraManager and prints again.
 * Derived screens fill their rows through ShowEntries, ShowLevelRow and ShowRewards, and guard
 * entry with PassesChecks, whose level gate uses the limit last given to setLimitLevel. The lists
 * are built from mapID, so it must be set before CollectMonsters runs.
 */
#include "ui/screens/dungeons/ui_dungeon_base.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "data/records/player_data.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/tables/map_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/spawn_tables.h"
#include "data/util/battle_points.h"
#include "data/util/system_text.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "net/network_send.h"
#include "ui/screens/common/tab_switcher.h"
#include "ui/screens/progress/ui_system_gguide_reward.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_non_btn.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "ui/shell/ui_tab_base.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_Npc;
using TXGameTable::XML_Npc_Table;
using TXGameTable::XML_Respawn_Data;

// This system text holds {0} where the required level goes and #n where a line breaks.
constexpr int kLevelText = 10001;
constexpr float kLevelTextSeconds = 1.5f;
// The boss grade whose NPC becomes BossNpcID; sorting uses the grade itself, higher first.
constexpr int kBossGrade = 2;

// The colour has to be a whole opening tag such as [FF0000FF]; the [-] ends it.
std::string Colored(std::string_view color, std::string_view text) {
    return Format("{0}{1}[-]", color, text);
}

}  // namespace

void UIDungeonBase::Describe(Type<UIDungeonBase>& type) {
    type.Base<TouchEffects<>>();
    type.Field("LevelBtns", &UIDungeonBase::LevelBtns);
    type.Field("DungeonCountLabel", &UIDungeonBase::DungeonCountLabel);
    type.Field("currBattlePower", &UIDungeonBase::currBattlePower);
    // The labels marked optional are tested before use; the count label, own power label and icon
    // list are used untested.
    type.Field("dungeonBattlePower", &UIDungeonBase::dungeonBattlePower).Optional();
    type.Field("levelLabel", &UIDungeonBase::levelLabel).Optional();
    type.Field("ItemIconList", &UIDungeonBase::ItemIconList);
    type.Field("mapID", &UIDungeonBase::mapID);
    type.Field("monsterListLabel", &UIDungeonBase::monsterListLabel).Optional();
    type.Field("itemNameArr", &UIDungeonBase::itemNameArr).Optional();
    type.Method("ChangeDungeonLevel", &UIDungeonBase::ChangeDungeonLevel);
    type.Method("EnterDungeon", &UIDungeonBase::EnterDungeon);
}

void UIDungeonBase::OnShow() {
    // The flag is set before Init runs, so a show that happens during Init does not build a second
    // time.
    if (!std::exchange(isInit_, true)) Init();
}

// --- Building ---

void UIDungeonBase::Init() {
    GetNode().SetActive(true);
    SelectLastLevel();
    // One constant key gives one list per difficulty, which is what SetDungeonInfo looks up with
    // key 0.
    CollectMonsters([](const XML_Respawn_Data&) { return 0; });
    SetDungeonInfo();
}

void UIDungeonBase::SelectLastLevel() {
    HalcyraManager& game = *HalcyraManager::instance;
    const int tabs = static_cast<int>(LevelBtns.size());
    // The stored level is shared with other screens and may exceed the tabs here: a stored 4 with
    // 3 tabs becomes 2, and is written back.
    if (game.currentDundeonLevel >= tabs) game.currentDundeonLevel = tabs - 1;
    currLevel = game.currentDundeonLevel;
    SelectTab(LevelBtns, currLevel);
}

// Adds to monsterList without emptying it, and keeps an NPC once per list. With a constant key,
// rows of difficulty 0 with NPC 7 twice and difficulty 1 with NPC 7 once give two lists of one NPC
// each.
void UIDungeonBase::CollectMonsters(const std::function<int(const XML_Respawn_Data&)>& keyOf) {
    const auto layout = GetTable<TXGameTable::XML_Single_Dungeon_Table>()->FindByMap(mapID);
    if (layout) {
        for (const XML_Respawn_Data& row : layout->resp) {
            MonsterList* list = FindList(row.difficulty, keyOf(row));
            if (!list) {
                monsterList.push_back({.difficulty = row.difficulty, .key = keyOf(row), .npcList = {row.npc}});
            } else if (std::ranges::find(list->npcList, row.npc) == list->npcList.end()) {
                list->npcList.push_back(row.npc);
            }
        }
    }
    MonsterListSorting();
}

// The pointer leads into the vector, so it holds only until another list is added.
UIDungeonBase::MonsterList* UIDungeonBase::FindList(int difficulty, int key) {
    const auto found = std::ranges::find_if(
        monsterList, [&](const MonsterList& list) { return list.difficulty == difficulty && list.key == key; });
    return found == monsterList.end() ? nullptr : &*found;
}

// Bosses first, then the stronger, then by the first letter of the name. An index without a row goes last.
void UIDungeonBase::MonsterListSorting() {
    const XML_Npc_Table& npcs = *GetTable<XML_Npc_Table>();
    const auto rank = [&](int index) {
        const Row<XML_Npc> row = npcs.Find(index);
        const std::u16string name = row ? ToUtf16(row->name_index) : std::u16string();
        // Tuples sort ascending, hence the minus signs: a grade 2 boss of level 30 gives (-2,
        // -30), ahead of a grade 0 monster of level 50 with (0, -50), while a missing row gives 1.
        return std::tuple(row ? -static_cast<int>(row->boss) : 1, row ? -row->level : 0,
                          name.empty() ? 0 : static_cast<int>(name[0]));
    };
    for (MonsterList& list : monsterList) std::ranges::stable_sort(list.npcList, {}, rank);
}

void UIDungeonBase::SetDungeonInfo() {
    if (!monsterListLabel) return;
    if (const MonsterList* list = FindList(currLevel, 0)) monsterListLabel->SetText(MonsterText(*list));
}

std::string UIDungeonBase::MonsterText(const MonsterList& list) {
    std::string text;
    for (const int index : list.npcList) {
        const Row<XML_Npc> row = GetTable<XML_Npc_Table>()->Find(index);
        if (!row) continue;
        // Building the text is also what sets BossNpcID. If several rows have this grade the last
        // one wins; if none has, the old value stays.
        if (row->boss == kBossGrade) BossNpcID = row->index;
        text += Format("Lv.{0} {1}\n", row->level, row->name_index);
    }
    return text;
}

// --- Taps ---

void UIDungeonBase::ChangeDungeonLevel(const Ref<Node>& tab) {
    if (!tab) return;
    // On success currLevel already holds the new index, as it is passed by reference.
    if (!SwitchTab(LevelBtns, currLevel, tab->Name())) return;
    HalcyraManager::instance->currentDundeonLevel = currLevel;
    SetDungeonInfo();
}

bool UIDungeonBase::SwitchTab(const std::vector<Ref<UITabBase>>& tabs, int& current, std::string_view name) {
    // A name that is no number falls back to the current index, and so ends like a tap on the
    // current tab.
    const int index = ParseNumber<int>(name).value_or(current);
    if (index == current || !InRange(tabs, index) || !InRange(tabs, current)) return false;
    tabs[current]->CheckTab();
    tabs[index]->CheckTab();
    current = index;
    return true;
}

void UIDungeonBase::EnterDungeon() {
    const Shared<PlayerData> player = ObjectManager::instance->playerData;
    if (player && player->List_PartyMembers.size() >= 2) Network_Send::instance->C2G_Party_Leave();
    UIGameMenu::instance->Close_Window();
}

void UIDungeonBase::EnterWhenUncovered() {
    StartRoutine(EnterAfterCovers());
}

Routine UIDungeonBase::EnterAfterCovers() {
    while (UITutorialBase::instance || UISystemGguideReward::instance) co_await NextFrame();
    // EnterDungeon is virtual, so the derived screen's own entry runs here, after both covers are
    // gone in the same frame.
    EnterDungeon();
}

// --- Checks ---

bool UIDungeonBase::isCheckDead() const {
    // Without an object manager or a player object, the character counts as not dead.
    if (!ObjectManager::instance) return false;
    const Shared<ObjectData> player = ObjectManager::instance->playerObject();
    return player && player->HasState(CGSF_DEAD);
}

bool UIDungeonBase::isCheckLevel() const {
    return PassesLevelGate(limitLevel_);
}

bool UIDungeonBase::PassesLevelGate(int required) {
    // A level equal to the required one passes. Without a character status the gate fails and
    // shows the message.
    if (MyCharacter::Status() && MyCharacter::Level() >= required) return true;
    std::string text = ReplaceAll(CommonUtil::GetSystemStr(kLevelText), "#n", "\n");
    UIMessageBox_NonBtn::Open(ReplaceAll(text, "{0}", std::to_string(required)), kLevelTextSeconds);
    return false;
}

const char* UIDungeonBase::LevelColour(int required) {
    const int own = MyCharacter::Level();
    return required == own ? "[FFFFFFFF]" : required > own ? "[FF0000FF]" : "[00FF00FF]";
}

// The first check that fails ends the chain, so one message shows. Nothing is added here for
// PassesOwnCheck, so an override that returns false has to show its own.
bool UIDungeonBase::PassesChecks(const EntranceCount& used) {
    constexpr int kDeadText = 20084;
    constexpr int kNoEntriesText = 5502;
    if (isCheckDead()) {
        CommonUtil::OpenWarningMsg(kDeadText);
        return false;
    }
    if (!isCheckLevel() || !PassesOwnCheck()) return false;
    if (used.Remaining() < 1) {
        CommonUtil::OpenWarningMsg(kNoEntriesText);
        return false;
    }
    return true;
}

void UIDungeonBase::setLimitLevel(int level) {
    // Stored even when there is no label, since isCheckLevel reads it.
    limitLevel_ = level;
    if (!levelLabel) return;
    levelLabel->SetText(Format("입장 {0}Lv.{1}[-]", LevelColour(level), level));
}

// --- Shared rows ---

void UIDungeonBase::ShowEntries(const EntranceCount& used) {
    DungeonCountLabel->SetText(Format("던전 입장 ( {0} / {1} )", used.Remaining(), used.Limit()));
}

void UIDungeonBase::ShowLevelRow(int power, int level) {
    if (dungeonBattlePower) dungeonBattlePower->SetText(CommonUtil::ConvertValueStringFormat(power));
    const auto own = static_cast<int32_t>(CommonUtil::GetPlayerBattlePoint());
    // Equal power counts as enough: for 5000 recommended, 5000 shows green and 4999 red.
    currBattlePower->SetText(Colored(power > own ? "[FF0000FF]" : "[00FF00FF]", Format("{0:n0}", own)));
    setLimitLevel(level);
}

void UIDungeonBase::ClearList() {
    const size_t count = ItemIconList->Children().size();
    // Takes the first child each time, because destroying one at once moves the others up; the
    // count is read beforehand as the list shrinks.
    for (size_t i = 0; i < count; ++i) ItemIconList->Children().front()->DestroyNow();
}

// Only adds icons, so ClearList has to come first when the row is drawn again.
void UIDungeonBase::ShowRewards(const std::vector<std::pair<int, int>>& items) {
    // A level with fewer rewards than the last one leaves no names of the last one behind.
    for (const Ref<Label>& name : itemNameArr) {
        if (name) name->SetText("");
    }
    std::vector<std::pair<Ref<Node>, Ref<Label>>> named;
    for (size_t n = 0; n < items.size(); ++n) {
        const auto [index, count] = items[n];
        // The position still advances past an empty slot, so names stay matched: with index 0
        // first and a real item second, the item uses the second label.
        if (index == 0) continue;
        const Ref<UIPopupItemIcon> icon = UIPopupItemIcon::OpenUnder(ItemIconList, index, count);
        const Ref<Label> name = n < itemNameArr.size() ? itemNameArr[n] : nullptr;
        if (!icon || !name) continue;
        name->SetText(icon->itemData->item_name);
        named.emplace_back(&icon->GetNode(), name);
    }
    // Must run before the cells are measured below, as it moves them.
    if (const Ref<Grid> grid = ItemIconList->Get<Grid>()) grid->Reposition();
    // The grid centres however many slots there are, so each name is put under its own.
    for (const auto& [slot, name] : named) {
        const Ref<Widget> cell = slot->Get<Widget>();
        if (!cell) continue;
        Vec3 place = name->GetNode().Position();
        // Shifts by the distance between centres: a cell centred at 120 and a name at 100 move the
        // name by 20. Its height stays.
        place.x += cell->WorldRect().Center().x - name->WorldRect().Center().x;
        name->GetNode().SetPosition(place);
    }
}

// The name must match exactly, and the first matching row wins.
void UIDungeonBase::UseMap(std::string_view fileName) {
    for (const auto& row : GetTable<TXGameTable::XML_Map_Table>()->smap) {
        if (row.filename == fileName) {
            mapID = row.index;
            return;
        }
    }
}

}  // namespace halcyra
