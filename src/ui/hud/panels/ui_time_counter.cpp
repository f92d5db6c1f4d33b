/*
 * Shows the title of the timed mode that the player is in, six digits of remaining time and a
 * button to leave. Each Start method stores what its clock needs and then calls Open, which places
 * the panel and installs a clock: a pointer to the method that Update runs every frame. The clocks
 * work out the seconds and pass them to ShowSeconds, and CloseCount removes the clock and hides
 * the panel. Leaving goes through ClickDungeonExit, which finds out the current mode and has a
 * message box call the matching Exit method.
 */
#include "ui/hud/panels/ui_time_counter.h"

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "characters/char_animator.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/map_tables.h"
#include "data/tables/quest_table.h"
#include "data/util/display_names.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/dungeons/dungeon_base.h"
#include "modes/quests/quest_data.h"
#include "modes/quests/quest_manager.h"
#include "modes/quests/quest_task_base.h"
#include "net/network_send.h"
#include "ui/hud/hud_helpers.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kUpperPlace = -70;
constexpr float kLowerPlace = -116;
constexpr int kTownTeleport = 1;
constexpr int kFirstTimeDungeonState = 10;

// Indexed from zero by getDungenLevelText.
constexpr std::array kLevelWords{"쉬움", "보통", "어려움", "지옥", "불지옥", "고대"};

struct TimeDungeon {
    int buff;
    const char* name;
};

// The position in the array matters: StartTimeDungeon uses its argument as the index, and
// ClickDungeonExit accepts as many states, from kFirstTimeDungeonState on, as there are rows. With
// four rows these are 10 to 13.
constexpr TimeDungeon kTimeDungeons[] = {
    {11601, "아니타스의 금광"}, {11602, "아누비스의 무덤"}, {11603, "우라노스의 수정동굴"}, {11604, "가이아의 안식처"}};

struct DungeonWords {
    DungeonBase::DUNGEONTYPE type;
    const char* title;  // {0} is the difficulty and {1} the floor
    const char* place;
};

constexpr DungeonWords kDungeonWords[] = {
    {DungeonBase::DUNGEONTYPE::GOLD, "골드 던전 ({0})", "골드 던전"},
    {DungeonBase::DUNGEONTYPE::EXP, "경험치 던전 ({0})", "경험치 던전"},
    {DungeonBase::DUNGEONTYPE::DAY, "요일 던전 ({0})", "요일 던전"},
    {DungeonBase::DUNGEONTYPE::EQUIP, "장비 던전 ({0})", "장비 던전"},
    {DungeonBase::DUNGEONTYPE::INFINITYTOWER, "차원의 틈새 ({1}층)", "차원의 틈새"},
    {DungeonBase::DUNGEONTYPE::HONORTOWER, "명예의 탑 ({1}층)", "명예의 탑"},
    {DungeonBase::DUNGEONTYPE::ELITE, "정예 던전 ({0})", "정예 던전"},
    {DungeonBase::DUNGEONTYPE::SHADOW, "그림자 던전 ({0})", "그림자 던전"},
    {DungeonBase::DUNGEONTYPE::BATTLESOLO, "PVP 던전", "PVP던전"},
};

// Null for a mode that has none.
const DungeonWords* WordsOf(const DungeonBase& dungeon) {
    const auto* found = std::ranges::find(kDungeonWords, dungeon.dungeonType, &DungeonWords::type);
    return found != std::end(kDungeonWords) ? found : nullptr;
}

// Negative once the time has passed; ShowSeconds turns that into zero.
double SecondsUntil(DateTime time) {
    return (time - HalcyraManager::instance->GetServerDateTime()).TotalSeconds();
}

// Undoes on the client what the quest changed, and asks the server to put the player back on the
// task's map at the position where the character stands now.
void ReturnFromQuest(const QuestTaskBase& task) {
    ObjectData& player = *LocalObject();
    player.ClearBuff();
    LocalPlayer()->InitCoolTime();
    Network_Send::instance->SetSingleMode(false);
    // The task does not own its quest, which may be gone by now; number and step are then sent as
    // 0.
    const Shared<QuestData> quest = task.quest.Lock();
    Network_Send::instance->C2G_Teleport_Quest(task.taskInfo->map_id, player.Position(), quest ? quest->questNum() : 0,
                                               quest ? quest->step() : 0);
    player.SetGState(player.serverState);
    // A player who leaves while dead would otherwise stay in the death pose.
    if (player.animator && player.animator->animator) player.animator->animator->SetBool("IsDead", false);
    Network_Send::instance->C2G_Request_Attribute_Packet();
}

}  // namespace

HALCYRA_COMPONENT(UITimeCounter);

void UITimeCounter::Describe(Type<UITimeCounter>& type) {
    type.Field("digits", &UITimeCounter::digits_);
    type.Field("dungeonNameLabel", &UITimeCounter::dungeonNameLabel);
    type.Field("dungeonExitBtnObj", &UITimeCounter::dungeonExitBtnObj);
    type.Field("TimerRoot", &UITimeCounter::TimerRoot);
    type.Method("ClickDungeonExit", &UITimeCounter::ClickDungeonExit);
    // Ask hands these names to the message box as strings, so a name changed here must be changed
    // in ClickDungeonExit too.
    type.Method("ExitDungeon", &UITimeCounter::ExitDungeon);
    type.Method("ExitQuest", &UITimeCounter::ExitQuest);
    type.Method("ExitTimeDungeon", &UITimeCounter::ExitTimeDungeon);
}

void UITimeCounter::OnCreate() {
    instance = this;
    // Kept because Open moves the title; each placement starts from this position and not from the
    // last one.
    titleHome_ = dungeonNameLabel->GetNode().LocalPosition();
    if (const Ref<CharAnimator> controller = LocalController()) {
        dungeonNameLabel->SetColor(controller->isSafeZone ? kSafeZoneColor : kDangerZoneColor);
    }
    SetActive(false);
}

void UITimeCounter::Update() {
    if (clock_) (this->*clock_)();
}

void UITimeCounter::StartQuestCount(const Shared<QuestTaskBase>& taskinfo) {
    currTask = taskinfo;
    dungeonNameLabel->SetText(ObjectManager::instance->getText(taskinfo->taskInfo->taskstring));
    // A quest has no clock, so only the title shows, without digits.
    Open(kUpperPlace, nullptr);
}

void UITimeCounter::StartDungeonCount() {
    currTask = nullptr;
    const Ref<DungeonBase> dungeon = DungeonBase::instance;
    // The button is offered only while there is a dungeon to leave. Without one, Open runs
    // DungeonCount at once, and that closes the panel again.
    dungeonExitBtnObj->SetActive(static_cast<bool>(dungeon));
    if (!dungeon) {
        dungeonNameLabel->SetText("");
    } else if (const DungeonWords* words = WordsOf(*dungeon)) {
        const std::string difficulty = getDungenLevelText(HalcyraManager::instance->currentDundeonLevel);
        // Each title picks the argument it needs: on floor 12 the tower's "명예의 탑 ({1}층)" becomes
        // "명예의 탑 (12층)" and ignores the difficulty.
        dungeonNameLabel->SetText(Format(words->title, difficulty, dungeon->getfloor()));
    }
    Open(kUpperPlace, &UITimeCounter::DungeonCount);
}

void UITimeCounter::StartTimeDungeon(int eType) {
    dungeonExitBtnObj->SetActive(true);
    // Cleared first, so that an index out of range or a missing buff doesn't leave the clock on
    // the record of an earlier visit.
    admission_ = nullptr;
    if (InRange(kTimeDungeons, eType)) {
        dungeonNameLabel->SetText(kTimeDungeons[eType].name);
        if (LocalObject()) admission_ = LocalObject()->getBuffInfo(kTimeDungeons[eType].buff);
    }
    Open(kLowerPlace, &UITimeCounter::TimeDungeonCount);
}

void UITimeCounter::StartGuildRaidCount() {
    currTask = nullptr;
    curRaidData = LocalPlayer() ? LocalPlayer()->GetCurRaidData() : nullptr;
    // GuildRaidCount uses the record without a check, so its clock must never be installed without
    // one.
    if (!curRaidData) return CloseCount();
    const auto raid = FindRow(GetTable<XML_GameData_Table>()->GuildRaids(),
                              &XML_GameData_guild_raid_dungeon_info::index, curRaidData->raid_index);
    dungeonNameLabel->SetText("길드레이드 " + (raid ? CommonUtil::GetDifficultyText(raid->difficulty) : ""));
    dungeonExitBtnObj->SetActive(true);
    Open(kLowerPlace, &UITimeCounter::GuildRaidCount);
}

void UITimeCounter::StartRaidCount(double totalSecond, int raidIndex) {
    currTask = nullptr;
    const auto raid =
        FindRow(GetTable<XML_GameData_Table>()->RaidDungeons(), &XML_GameData_raid_dungeonData::index, raidIndex);
    if (const Row<XML_Map> map = raid ? GetTable<XML_Map_Table>()->Find(raid->map_index) : nullptr) {
        // The table counts difficulties from 1 and the words from 0: difficulty 1 becomes index 0,
        // "쉬움".
        dungeonNameLabel->SetText(Format("{0} ({1})", map->name, getDungenLevelText(raid->difficulty - 1)));
    }
    maxCount = totalSecond;
    // Drops the end time of an earlier raid, so that RaidCount sets a new one when this raid
    // starts.
    LitmitTime.reset();
    Open(kUpperPlace, &UITimeCounter::RaidCount);
}

void UITimeCounter::CloseCount() {
    // The clock goes together with the raid record that it may read.
    clock_ = nullptr;
    curRaidData = nullptr;
    SetActive(false);
}

void UITimeCounter::ClickDungeonExit() {
    // The first mode that matches decides. A dungeon without an entry in kDungeonWords asks
    // nothing, and the modes below are not tried.
    if (DungeonBase::instance) {
        if (const DungeonWords* words = WordsOf(*DungeonBase::instance)) Ask(words->place, "ExitDungeon");
    } else if (LocalPlayer() && InRange(kTimeDungeons, LocalPlayer()->curWorldBossState - kFirstTimeDungeonState)) {
        Ask("타임던전", "ExitTimeDungeon");
    } else if (UIGame::instance->isPlayRaid) {
        Ask("레이드", "ExitDungeon");
    } else if (currTask) {
        Ask("퀘스트", "ExitQuest");
    } else if (curRaidData) {
        Ask("길드레이드", "ExitDungeon");
    }
}

// The panel stays until the mode has ended.
void UITimeCounter::ExitDungeon() {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return;
    if (UIGame::instance->isPlayRaid) {
        Network_Send::instance->C2G_RAID_DUNGEON_EXIT(player->PLAY_RAID_INDEX);
    } else {
        // A guild raid is played in a party, which is left before the request to exit is sent.
        if (player->isGuildRaid && !player->List_PartyMembers.empty()) Network_Send::instance->C2G_Party_Leave();
        Network_Send::instance->C2G_Exit_Dungeon_Packet();
    }
    UIGame::instance->dungeonInfoUI->SetActive(false);
}

void UITimeCounter::ExitQuest() {
    if (currTask && LocalObject()) ReturnFromQuest(*currTask);
    // CloseCount leaves the task alone, so it is cleared here, after ReturnFromQuest has used it;
    // otherwise the exit button would still take the player to be on a quest.
    currTask = nullptr;
    if (const Ref<Node> area = QuestManager::instance->questArea) area->SetActive(false);
    CloseCount();
}

void UITimeCounter::ExitTimeDungeon() {
    Network_Send::instance->C2G_Teleport(kTownTeleport, true);
}

std::string UITimeCounter::getDungenLevelText(int level) {
    return InRange(kLevelWords, level) ? kLevelWords[level] : "";
}

// What the clock reads must be set before this call, because the clock runs once before it
// returns. The clock may also close the panel again within it.
void UITimeCounter::Open(float y, Clock clock) {
    GetNode().SetLocalPosition({GetNode().LocalPosition().x, y, 0});
    SetActive(true);
    TimerRoot->SetActive(clock != nullptr);
    // Without its digits the panel is a bar with the title in its middle; the title hangs from its top edge.
    const float middle = -dungeonNameLabel->LocalRect().Center().y;
    dungeonNameLabel->GetNode().SetLocalPosition(clock ? titleHome_ : Vec3(titleHome_.x, middle, titleHome_.z));
    clock_ = clock;
    isStop = false;
    // Draws the right digits at once, not those of the previous count until the next frame.
    Update();
}

void UITimeCounter::DungeonCount() {
    // Tested before the end of the game, so a stopped count keeps both its digits and the panel.
    if (isStop) return;
    const Ref<DungeonBase> dungeon = DungeonBase::instance;
    if (!dungeon || dungeon->isGameEnd) return CloseCount();
    ShowSeconds(dungeon->playTime);
}

void UITimeCounter::TimeDungeonCount() {
    ShowSeconds(admission_ ? admission_->buff_time : 0);
}

// Whole days are not shown.
void UITimeCounter::GuildRaidCount() {
    constexpr double kDay = 24 * 3600;
    // With 26 hours left, 93600 seconds leave 7200 and the digits read 020000. The remainder keeps
    // the sign, so a time in the past stays negative and shows as zero.
    ShowSeconds(std::fmod(SecondsUntil(curRaidData->expired_time), kDay));
}

void UITimeCounter::RaidCount() {
    // Until the raid starts the full time stands still. The first frame after the start fixes the
    // end by the server's clock, and from then on the count follows that clock and not the frames.
    if (!LitmitTime && HalcyraManager::instance->checkStart()) {
        LitmitTime = HalcyraManager::instance->GetServerDateTime().AddSeconds(maxCount);
    }
    ShowSeconds(LitmitTime ? SecondsUntil(*LitmitTime) : maxCount);
}

void UITimeCounter::ShowSeconds(double seconds) {
    // 99:59:59, the longest time that fits in six digits; one second more would need a seventh
    // sprite.
    constexpr int kLongest = 100 * 3600 - 1;
    const int whole = std::clamp(Truncate(seconds), 0, kLongest);
    // 3725 seconds give 1 hour, 2 minutes and 5 seconds, or "010205".
    const std::string text = Format("{0:D2}{1:D2}{2:D2}", whole / 3600, whole % 3600 / 60, whole % 60);
    // The character is appended to the sprite's name, so '2' picks "num_002". The template must
    // bind at least six digits, from the tens of hours to the seconds.
    for (size_t i = 0; i < text.size(); ++i) digits_.at(i)->SetSprite(std::string("num_00") + text[i]);
}

// The panel's own node goes along as the target on which the method is called by name.
void UITimeCounter::Ask(const std::string& place, const std::string& exitMethod) {
    UIMessageBox_TwoButton::Open(place + "에서 나가시겠습니까?", exitMethod, GetNode());
}

}  // namespace halcyra
