/*
 * Runs the window of both climbing towers: a scrolling column of floors and a panel for the floor
 * at its centre. When the column comes to rest, UITowerList sends the centred floor as a message,
 * and UIChallengeTown looks it up and draws its demands, rewards and, in the honor tower, its
 * monsters and holder. That floor is kept in currentFloor, which the enter and mop-up buttons
 * check against the floor reached. The rows find the window through its static instance to learn
 * which tower they belong to. Separately, UITowerBack places the scenery above and below the
 * column.
 */
#include "ui/screens/dungeons/ui_challenge_town.h"

#include <algorithm>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "base/text.h"
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/tables/npc_table.h"
#include "data/tables/spawn_tables.h"
#include "data/util/battle_points.h"
#include "data/util/display_names.h"
#include "data/util/message_names.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/platform/settings.h"
#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "ui/screens/dungeons/ui_dungeon_monster.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_non_btn.h"
#include "ui/shell/ui_object_pool.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using TXGameTable::XML_GameData_Table;
using E_TOWER_TYPE = UIChallengeTown::E_TOWER_TYPE;

// The monsters are read from this one map's spawns, which is why ShowMonsters is called for the
// honor tower only.
constexpr int kHonorMap = 106;
constexpr std::string_view kTicket = "isc_infinity_tower_dungeon_mop_up_ticket";
// The column jumps to the floor reached, and glides after a drag.
constexpr float kJumpSpring = 1000;
constexpr float kDragSpring = 10;

Shared<ObjectData> Me() {
    return ObjectManager::instance ? ObjectManager::instance->playerObject() : nullptr;
}

// What the window shows of one floor, whichever tower it is.
struct FloorRow {
    int power = 0;
    int level = 0;
    int clearItem = 0;
    int clearCount = 0;
    // Filled for the infinity tower only; an honor floor leaves both at 0.
    int mopupItem = 0;
    int mopupCount = 0;
};

// Brings the two towers' different table rows into one shape by searching for the floor number. A
// floor without a row gives nullopt, and callers use that to tell that the floor does not exist.
// The game data table has to be loaded, as it is dereferenced directly.
std::optional<FloorRow> FloorOf(E_TOWER_TYPE tower, int floor) {
    const XML_GameData_Table& table = *GetTable<XML_GameData_Table>();
    if (tower == E_TOWER_TYPE::E_INFINITY) {
        for (const auto& row : table.InfinityTowerFloors()) {
            if (row.index == floor)
                return FloorRow{row.power,
                                row.Level,
                                row.clear_item_index_1,
                                row.clear_item_num_1,
                                row.mopup_item_index_1,
                                row.mopup_item_num_1};
        }
    } else if (tower == E_TOWER_TYPE::E_FREEFIGHT) {
        for (const auto& row : table.HonorTowerFloors()) {
            if (row.index == floor)
                return FloorRow{row.combat_point, row.Level, row.clear_item_index_1, row.clear_item_num_1};
        }
    }
    return std::nullopt;
}

// This is the floor to be fought next, so floors below it count as cleared. After the top floor it
// can lie above MaxFloorOf, and callers that look for a row have to limit it. Without a player
// object it is 0.
int ReachedFloorOf(E_TOWER_TYPE tower) {
    const Shared<ObjectData> me = Me();
    if (!me) return 0;
    return tower == E_TOWER_TYPE::E_INFINITY ? me->status.infinity_tower_floor : me->status.infinity_honor_floor;
}

int MaxFloorOf(E_TOWER_TYPE tower) {
    const GameDataInfo& data = HalcyraManager::instance->gameData;
    if (tower == E_TOWER_TYPE::E_INFINITY) return data.infinitytower_dungeon_MaxFloor;
    return tower == E_TOWER_TYPE::E_FREEFIGHT ? data.infinity_honor_dungeon_MaxFloor : 0;
}

// Builds a record just for an icon; it is not put into the player's item list.
Shared<ItemData> ItemOf(int index, int count) {
    auto item = MakeShared<ItemData>(index);
    item->itemCount = count;
    return item;
}

// Red for a warning, green otherwise; the closing tag ends the colour, so text added after it is
// unaffected.
std::string Colored(bool isWarning, std::string_view text) {
    return Format("{0}{1}[-]", isWarning ? "[FF0000FF]" : "[00FF00FF]", text);
}

}  // namespace

HALCYRA_COMPONENT(UIChallengeTown);
HALCYRA_COMPONENT(UITowerItem);
HALCYRA_COMPONENT(UITowerList);
HALCYRA_COMPONENT(UITowerBack);

void UIChallengeTown::Describe(Type<UIChallengeTown>& type) {
    type.Base<TouchEffects<>>();
    type.Field("eTowerType", &UIChallengeTown::eTowerType);
    type.Field("dungeonCount", &UIChallengeTown::dungeonCount);
    type.Field("floorNameLabel", &UIChallengeTown::floorNameLabel);
    type.Field("floorPowerLabel", &UIChallengeTown::floorPowerLabel);
    type.Field("currentPowerLabel", &UIChallengeTown::currentPowerLabel);
    type.Field("levelLabel", &UIChallengeTown::levelLabel).Optional();
    type.Field("clearItemNameLabel", &UIChallengeTown::clearItemNameLabel);
    type.Field("mopupItemNameLabel", &UIChallengeTown::mopupItemNameLabel).Optional();
    type.Field("charNameLabel", &UIChallengeTown::charNameLabel).Optional();
    type.Field("charClassSpr", &UIChallengeTown::charClassSpr).Optional();
    type.Field("monsterListRoot", &UIChallengeTown::monsterListRoot).Optional();
    type.Field("rewardObj", &UIChallengeTown::rewardObj);
    type.Field("moRewardObj", &UIChallengeTown::moRewardObj).Optional();
    type.Field("moEffect", &UIChallengeTown::moEffect).Optional();
    type.Field("clearedMark", &UIChallengeTown::clearedMark).Optional();
    type.Field("ticketCountLabel", &UIChallengeTown::ticketCountLabel).Optional();
    type.Method("OnRecvChallengeFloor", &UIChallengeTown::OnRecvChallengeFloor);
    type.Method("OnRecvPlayerListByHONOR", &UIChallengeTown::OnRecvPlayerListByHONOR);
    type.Method("OnRecvDungeonInfo", &UIChallengeTown::OnRecvDungeonInfo);
    type.Method("OnClickEnter", &UIChallengeTown::OnClickEnter);
    type.Method("OnClickMopup", &UIChallengeTown::OnClickMopup);
    type.Method("OnClickCurrenFloor", &UIChallengeTown::OnClickCurrenFloor);
}

int UIChallengeTown::reachedFloor() const {
    return ReachedFloorOf(eTowerType);
}

int UIChallengeTown::maxFloor() const {
    return MaxFloorOf(eTowerType);
}

void UIChallengeTown::OnCreate() {
    instance = this;
    CommonUtil::AddSendMSGObject(Messages::OnRecvDungeonInfo, &GetNode());
    CommonUtil::AddSendMSGObject(Messages::OnRecvPlayerListByHONOR, &GetNode());
}

void UIChallengeTown::OnDestroy() {
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvDungeonInfo, &GetNode());
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvPlayerListByHONOR, &GetNode());
    // A window created later has already put itself into instance, and destroying the older one
    // must not clear that.
    if (instance.Get() == this) instance = nullptr;
}

void UIChallengeTown::OnShow() {
    OnRecvDungeonInfo();
}

void UIChallengeTown::OnStart() {
    // Only the honor tower shows floor holders, and they are requested only when none are stored.
    // OnRecvPlayerListByHONOR then redraws the floor.
    if (!isInfinity() && ObjectManager::instance && ObjectManager::instance->playerData &&
        ObjectManager::instance->playerData->playerListByHonor.empty()) {
        ObjectManager::instance->sendInfinityList();
    }
    OnRecvInfinitytowerTicketData();
    // Both slots have to be open before the floor is drawn, because OnRecvChallengeFloor skips an
    // icon whose slot is missing.
    clearItem = OpenSlot(rewardObj);
    if (moRewardObj) moItem = OpenSlot(moRewardObj);
    // The column may have reported a floor before this method ran; drawing it again fills the
    // slots opened just now.
    if (currentFloor > 0) OnRecvChallengeFloor(currentFloor);
}

Ref<UIPopupItemIcon> UIChallengeTown::OpenSlot(const Ref<Node>& anchor) {
    return UIObjectPool::instance->Open<UIPopupItemIcon>(UI_TYPE::POPUPITEMICON, anchor);
}

void UIChallengeTown::setLimitLevel(int level) {
    // Stored even without a label, since OnClickEnter checks the player's level against it.
    limitLevel_ = level;
    if (!levelLabel) return;
    const int own = MyCharacter::Level();
    // White for an exact match, red when the floor asks for more, green when for less: a level 50
    // player sees a limit of 60 in red.
    const char* color = level == own ? "[FFFFFFFF]" : level > own ? "[FF0000FF]" : "[00FF00FF]";
    levelLabel->SetText(Format("입장 {0}Lv.{1}[-]", color, level));
}

void UIChallengeTown::OnRecvDungeonInfo() {
    const Shared<ObjectData> me = Me();
    if (!me) return;
    const EntranceCount& used = isInfinity() ? me->status.infinity_tower_dungeon_entrance_times
                                             : me->status.infinity_honor_dungeon_entrance_times;
    dungeonCount->SetText(Format("던전 입장 ({0}/{1})", used.Remaining(), used.Limit()));
}

void UIChallengeTown::OnRecvPlayerListByHONOR() {
    if (!isInfinity()) OnRecvChallengeFloor(currentFloor);
}

void UIChallengeTown::OnRecvInfinitytowerTicketData() {
    if (!ticketCountLabel || !ObjectManager::instance || !ObjectManager::instance->playerData) return;
    // Counted anew from zero over all stacks: stacks of 3 and 5 tickets give x8. OnClickMopup
    // relies on this sum.
    TicketCount = 0;
    for (const auto& [uid, item] : ObjectManager::instance->playerData->itemList) {
        if (item && item->sub_type == kTicket) TicketCount += item->itemCount;
    }
    ticketCountLabel->SetText(Format("x{0}", TicketCount));
}

void UIChallengeTown::OnRecvChallengeFloor(int floor) {
    // Stays -1 if the floor turns out to have no row, and both buttons then refuse to send a
    // request.
    currentFloor = -1;
    // The column can hold more floors than the tower has: with a top floor of 40, a report of
    // floor 55 shows floor 40.
    floor = std::min(floor, maxFloor());
    const std::optional<FloorRow> row = FloorOf(eTowerType, floor);
    if (!row) return;
    currentFloor = floor;
    // Mopping up is for cleared floors: with floor 12 reached, floors 1 to 11 show the effect and
    // floor 12 does not.
    if (isInfinity() && moEffect) moEffect->SetActive(currentFloor < reachedFloor());
    if (clearedMark) clearedMark->SetActive(currentFloor < reachedFloor());
    floorPowerLabel->SetText(Format("{0:N0}", row->power));
    setLimitLevel(row->level);
    const auto own = static_cast<int32_t>(CommonUtil::GetPlayerBattlePoint());
    // Only a demand above the player's own power is red; equal power is green.
    currentPowerLabel->SetText(Colored(row->power > own, Format("{0:n0}", own)));
    floorNameLabel->SetText(Format(isInfinity() ? "차원의 틈새 {0:D}층" : "명예의 탑 {0:D}층", floor));
    const auto& items = *GetTable<TXGameTable::XML_Item_Table>();
    if (isInfinity() && items.Find(row->mopupItem)) {
        if (mopupItemNameLabel) mopupItemNameLabel->SetText(items.Find(row->mopupItem)->name);
        if (moItem) moItem->SetIcon(ItemOf(row->mopupItem, row->mopupCount));
    }
    if (!isInfinity()) ShowHonorFloor(floor);
    if (items.Find(row->clearItem)) {
        clearItemNameLabel->SetText(items.Find(row->clearItem)->name);
        if (clearItem) clearItem->SetIcon(ItemOf(row->clearItem, row->clearCount));
    }
}

// The monsters of the floor, and the player who holds it.
void UIChallengeTown::ShowHonorFloor(int floor) {
    if (monsterListRoot) ShowMonsters(floor);
    const auto& holders = ObjectManager::instance->playerData->playerListByHonor;
    // The holder of floor 1 is at index 0. An index outside the list and an empty entry both count
    // as no holder, which hides the name and the emblem.
    const bool hasHolder = floor - 1 >= 0 && floor - 1 < static_cast<int>(holders.size()) && holders[floor - 1];
    if (charNameLabel) charNameLabel->SetActive(hasHolder);
    if (charClassSpr) charClassSpr->SetActive(hasHolder);
    if (!hasHolder) return;
    const PlayerData& holder = *holders[floor - 1];
    const int level = holder.objectData ? holder.objectData->status.level : 0;
    if (charNameLabel) charNameLabel->SetText(Format("Lv.{0} {1}", level, holder.szName));
    // Indexed by byClass, so the order has to follow the class numbers. A number past the end
    // leaves the sprite alone.
    constexpr std::array<const char*, 5> kEmblems{"honor_EXILESS", "honor_LANCER", "honor_EDGEWORKER", "honor_GUNNER",
                                                  "honor_MYSTIC"};
    if (charClassSpr && holder.charType.byClass < kEmblems.size())
        charClassSpr->SetSprite(kEmblems[holder.charType.byClass]);
}

// The distinct monsters of the floor's waves: an id without a row first, then bosses, the stronger, and by name.
void UIChallengeTown::ShowMonsters(int floor) {
    // The old rows go first, so that the grid below lays out this floor's rows only.
    monsterListRoot->DestroyChildrenNow();
    std::vector<int> npcs;
    if (const auto layout = GetTable<TXGameTable::XML_Single_Dungeon_Table>()->FindByMap(kHonorMap)) {
        for (const auto& spawn : layout->resp) {
            // A monster that appears in several waves of the floor is listed once, at its first
            // appearance.
            if (spawn.floor == floor && std::ranges::find(npcs, spawn.npc) == npcs.end()) npcs.push_back(spawn.npc);
        }
    }
    const auto& table = *GetTable<TXGameTable::XML_Npc_Table>();
    std::ranges::stable_sort(npcs, [&](int a, int b) {
        const auto ra = table.Find(a);
        const auto rb = table.Find(b);
        // Two ids without a row compare as equal, which keeps the ordering valid for the sort.
        // They are skipped when the rows are made.
        if (!ra || !rb) return !ra && rb;
        if (ra->boss != rb->boss) return ra->boss > rb->boss;
        if (ra->level != rb->level) return ra->level > rb->level;
        const std::u16string na = ToUtf16(ra->name_index);
        const std::u16string nb = ToUtf16(rb->name_index);
        // Only the first UTF-16 unit of the names is compared. Names that start alike keep their
        // spawn order, because the sort is stable.
        return (na.empty() ? 0 : na[0]) < (nb.empty() ? 0 : nb[0]);
    });
    for (const int npc : npcs) {
        const auto row = table.Find(npc);
        if (!row) continue;
        const Ref<Node> item = UIObjectPool::instance->OpenUI(UI_TYPE::MONSTERLABELITEM, monsterListRoot);
        if (!item) break;
        CommonUtil::InitTransform(item);
        if (const Ref<Label> label = item->GetInTree<Label>(Node::Search::All))
            label->SetText(Format("Lv.{0} {1}", row->level, row->name_index));
        // The row's portrait, where it has one.
        const Ref<Node> portrait = item->FindInTree("Portrait");
        if (const Ref<Sprite> sprite = portrait ? portrait->Get<Sprite>() : nullptr)
            UIDungeonMonster::ShowPortrait(*sprite, *row);
    }
    // The grid places the rows before the view resets, so the view starts from the final layout.
    if (const Ref<Grid> grid = monsterListRoot->Get<Grid>()) grid->Reposition();
    if (const Ref<ScrollView> view = monsterListRoot->GetInParents<ScrollView>()) view->ResetPosition();
}

// Tests the conditions one after another and reports only the first that fails. Nothing is closed
// or sent until all have passed.
void UIChallengeTown::OnClickEnter() {
    constexpr int kDeadText = 20084;
    constexpr int kLevelText = 10001;
    constexpr int kNoEntriesText = 5502;
    constexpr int kAboveText = 5507;
    constexpr int kBelowText = 5505;
    const Shared<ObjectData> me = Me();
    if (me && me->HasState(CGSF_DEAD)) return CommonUtil::OpenWarningMsg(kDeadText);
    // A missing player object ends here as well, so the code below can use me without a check.
    if (!me || me->status.level < limitLevel_) {
        const std::string text = ReplaceAll(CommonUtil::GetSystemStr(kLevelText), "#n", "\n");
        return UIMessageBox_NonBtn::Open(ReplaceAll(text, "{0}", std::to_string(limitLevel_)), 1.5f);
    }
    // No floor is drawn, so there is nothing to enter and no message is shown.
    if (currentFloor == -1) return;
    const EntranceCount& used = isInfinity() ? me->status.infinity_tower_dungeon_entrance_times
                                             : me->status.infinity_honor_dungeon_entrance_times;
    if (used.Remaining() < 1) return CommonUtil::OpenWarningMsg(kNoEntriesText);
    // Only the floor reached can be entered: with floor 12 reached, 13 gives the first text and 11
    // the second. Once the top floor is cleared, the floor reached can lie past it, and even the
    // top floor then gives the second text.
    if (currentFloor != reachedFloor())
        return CommonUtil::OpenWarningMsg(currentFloor > reachedFloor() ? kAboveText : kBelowText);
    // Copied before the window closes, so the request carries the floor that passed the checks.
    const int floor = currentFloor;
    UIGameMenu::instance->Close_Window();
    // A party of more than one is left before the request to enter, so the leave request goes out
    // first.
    if (ObjectManager::instance->playerData->List_PartyMembers.size() > 1) Network_Send::instance->C2G_Party_Leave();
    if (isInfinity()) {
        Network_Send::instance->C2G_Enter_InfinityTower_Packet(floor);
    } else {
        Network_Send::instance->C2G_Enter_InfinityHonor_Packet(floor);
    }
}

void UIChallengeTown::OnClickMopup() {
    constexpr int kNotClearedText = 5504;
    constexpr int kNoTicketText = 5503;
    // The lower bound also catches the -1 of an undrawn floor. With floor 12 reached, 11 can be
    // mopped up and 12 cannot.
    if (currentFloor < 1 || currentFloor >= reachedFloor()) return CommonUtil::OpenWarningMsg(kNotClearedText);
    if (TicketCount < 1) return CommonUtil::OpenWarningMsg(kNoTicketText);
    // The honor tower sends nothing, even when both checks pass.
    if (isInfinity()) Network_Send::instance->C2G_MopUp_InfinityTower_Packet(currentFloor);
}

void UIChallengeTown::OnClickCurrenFloor() {
    // UITowerList answers this message by moving its column back to the floor reached.
    CommonUtil::SendMSG(Messages::OnRecvResetFloor);
}

// --- The floor list ---

void UITowerItem::Describe(Type<UITowerItem>& type) {
    type.Field("backSpr", &UITowerItem::backSpr);
    type.Field("icon", &UITowerItem::icon).Optional();
    type.Field("floorName", &UITowerItem::floorName);
    type.Field("clearSpr", &UITowerItem::clearSpr);
    type.Field("nowMark", &UITowerItem::nowMark).Optional();
    type.Field("lockSpr", &UITowerItem::lockSpr).Optional();
    type.Method("OnRecvChallengeInfo", &UITowerItem::OnRecvChallengeInfo);
    type.Method("OnClickFloor", &UITowerItem::OnClickFloor);
}

// A floor that the tables lack shows its number only.
void UITowerItem::setFloor(int floor) {
    // Stored before OnRecvChallengeInfo is called, which compares it to pick the colour.
    floor_ = floor;
    floorName->SetText(Format("{0:d}층", floor));
    OnRecvChallengeInfo();
    const Ref<UIChallengeTown> window = UIChallengeTown::instance;
    // Without the window the tower type is unknown, so the row stops at its number and colour.
    if (!window) return;
    const std::optional<FloorRow> row = FloorOf(window->eTowerType, floor);
    if (icon) icon->GetNode().SetActive(row && row->clearItem != 0);
    if (row && icon && row->clearItem != 0) icon->SetIcon(ItemOf(row->clearItem, row->clearCount));
    // A floor that the tables lack is shut, also when the floor reached lies past the top floor.
    const int reached = window->reachedFloor();
    // With floor 12 reached, 11 is marked cleared, 12 is the current one and 13 is locked.
    clearSpr->SetActive(floor < reached);
    if (nowMark) nowMark->SetActive(row && floor == reached);
    if (lockSpr) lockSpr->SetActive(!row || floor > reached);
}

void UITowerItem::OnRecvChallengeInfo() {
    const Shared<PlayerData> me = ObjectManager::instance ? ObjectManager::instance->playerData : nullptr;
    // The setting is kept per character name, so characters on one device do not share it. A
    // stored 5 draws floors 1 to 5 grey and the rest white; without a stored value every floor
    // from 1 up is white.
    const std::string key = "CHALLENGE_FLOOR_" + (me ? me->szName : std::string("null"));
    backSpr->SetColor(floor_ > Settings::instance->GetInt(key, 0) ? kWhite : Color(0.5f, 0.5f, 0.5f, 1));
}

void UITowerItem::OnClickFloor() {
    // A click only centres the row; the floor is reported by UITowerList::OnFinished, just as
    // after a drag.
    if (const Ref<ScrollView> view = GetNode().GetInParents<ScrollView>()) view->CenterOn(&GetNode());
}

void UITowerList::Describe(Type<UITowerList>& type) {
    type.Field("eTowerType", &UITowerList::eTowerType);
    type.Field("towerItem", &UITowerList::towerItem);
    type.Field("scrollView", &UITowerList::scrollView);
    type.Method("OnCenterCallback", &UITowerList::OnCenterCallback);
    type.Method("OnFinished", &UITowerList::OnFinished);
    type.Method("OnRecvResetFloor", &UITowerList::OnRecvResetFloor);
}

void UITowerList::OnStart() {
    // The column has 60 rows whatever the tower's height; rows without a table entry show as
    // locked.
    maxFloor = 60;
    arrFloor.assign(maxFloor, nullptr);
    // The template itself serves as the top row, so only 59 copies are made.
    arrFloor[0] = towerItem;
    towerItem->setFloor(maxFloor);
    const Ref<Node> parent = towerItem->GetNode().Parent();
    for (int i = 1; i < maxFloor; ++i) {
        const Ref<Node> copy = Instantiate(&towerItem->GetNode(), parent);
        // The copy's transform is reset before the grid lays out the column.
        copy->SetLocalPosition({});
        copy->SetLocalScale(Vec3(1));
        copy->SetLocalRotation(kNoRotation);
        arrFloor[i] = copy->Get<UITowerItem>();
        // Floors run downwards: index 0 is floor 60, index 1 is floor 59 and index 59 is floor 1.
        arrFloor[i]->setFloor(maxFloor - i);
    }
    if (const Ref<Grid> grid = parent->Get<Grid>()) grid->Reposition();
    scrollView->Recenter();
    // A column that is already at rest would not come to rest again.
    OnFinished();
}

void UITowerList::OnCenterCallback(const Ref<Node>& centered) {
    // Only remembered here; OnFinished reports it once the column rests, so floors passed on the
    // way are not drawn.
    center = centered;
}

void UITowerList::OnFinished() {
    // With first set, coming to rest moves the column to the floor reached instead of reporting a
    // floor. The flag is cleared by the same step, so the next rest reports the centred row.
    if (std::exchange(first, false)) {
        // Limited to the top floor: with 60 floors and 61 reached, no row would match and the
        // column would stay where it is.
        const int reached = std::min(ReachedFloorOf(eTowerType), MaxFloorOf(eTowerType));
        for (const Ref<UITowerItem>& row : arrFloor) {
            if (!row || row->floor() != reached) continue;
            // The stiff spring is meant for this jump alone, and the soft one is put back right
            // after it for later drags.
            scrollView->SetSpringStrength(kJumpSpring);
            scrollView->CenterOn(&row->GetNode());
            scrollView->SetSpringStrength(kDragSpring);
            return;
        }
        return;
    }
    if (!center) return;
    for (const Ref<UITowerItem>& row : arrFloor) {
        // Rows are matched by the address of their node, since center holds a node and not a row.
        // The message reaches the window's method of the same name.
        if (row && &row->GetNode() == center.Get()) CommonUtil::SendMSG(Messages::OnRecvChallengeFloor, row->floor());
    }
}

void UITowerList::OnRecvResetFloor() {
    // Setting the flag again makes OnFinished repeat the opening jump.
    first = true;
    OnFinished();
}

}  // namespace halcyra

namespace halcyra {

namespace {

constexpr float kFloorHeight = 150;
constexpr float kRoofDrop = 100;
constexpr float kFootingStep = 60;

}  // namespace

void UITowerBack::Describe(Type<UITowerBack>& type) {
    type.Field("maxFloor", &UITowerBack::maxFloor).Optional();
    type.Field("bottomList", &UITowerBack::bottomList).Optional();
    type.Field("topList", &UITowerBack::topList).Optional();
}

void UITowerBack::OnCreate() {
    // The roof follows the number of floors: 60 floors give 60 * 150 - 100 = 8900.
    const float roof = static_cast<float>(maxFloor) * kFloorHeight - kRoofDrop;
    for (const Ref<Node>& top : topList) {
        if (top) top->SetLocalPosition({0, roof, 0});
    }
    for (size_t i = 0; i < bottomList.size(); ++i) {
        // Counting from i + 1 puts the first piece one step below the origin: -60, -120, -180 and
        // so on. Empty entries still use up their step.
        if (bottomList[i]) bottomList[i]->SetLocalPosition({0, -kFootingStep * static_cast<float>(i + 1), 0});
    }
}

}  // namespace halcyra
