/*
 * Runs the panel of one daily dungeon and the toggles of its difficulty. getDungeonInfo reduces
 * the dungeon's counters to one of three states, and both the button's caption and its action are
 * chosen from that state, so they agree as long as the caption is redrawn when the counters
 * change. OnShow and OnRecvDungeonInfo do that redraw.
 */
#include "ui/screens/dungeons/ui_dungeon_window.h"

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "data/util/message_names.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "net/network_send.h"
#include "ui/shell/ui_game_menu.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// Item indexes that tell the entries of MyCharacter::Currencies() apart.
constexpr int kGold = 14001;
constexpr int kRedDiamond = 14002;
constexpr int kBlueDiamond = 14003;

}  // namespace

HALCYRA_COMPONENT(UIDungeon_Window);
HALCYRA_COMPONENT(UIDungeon_Level);

// --- One dungeon's panel ---

void UIDungeon_Window::Describe(Type<UIDungeon_Window>& type) {
    type.Base<TouchEffects<>>();
    type.Field("type", &UIDungeon_Window::type);
    type.Field("enterBtnLabel", &UIDungeon_Window::enterBtnLabel).Optional();
    type.Field("redDiamondLabel", &UIDungeon_Window::redDiamondLabel);
    type.Field("blueDiamondLabel", &UIDungeon_Window::blueDiamondLabel);
    type.Field("goldLabel", &UIDungeon_Window::goldLabel);
    type.Field("arrNormalDay", &UIDungeon_Window::arrNormalDay).Optional();
    type.Field("arrSelectDay", &UIDungeon_Window::arrSelectDay).Optional();
    type.Method("OnRecvDungeonInfo", &UIDungeon_Window::OnRecvDungeonInfo);
    type.Method("EnterDungeon", &UIDungeon_Window::EnterDungeon);
}

void UIDungeon_Window::OnCreate() {
    instance = this;
    // Paired with the removal in OnDestroy. Without that, the message list would still name a node
    // that is gone.
    CommonUtil::AddSendMSGObject(Messages::OnRecvDungeonInfo, &GetNode());
}

void UIDungeon_Window::OnDestroy() {
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvDungeonInfo, &GetNode());
}

void UIDungeon_Window::OnShow() {
    resetDungeonInfo();
    OnRecvMoney();
    // Only the weekday dungeon has day markers. For each day one of the two nodes shows: the
    // selected one for today, the normal one for the rest.
    if (type != UIDungeon::UI_DUNGEON_TYPE::DAY) return;
    const int today = static_cast<int>(HalcyraManager::instance->systemTime.DayOfWeek());
    for (int i = 0; i < 7; ++i) {
        // The arrays are optional and may be short or hold nulls, so each place is checked by
        // itself.
        if (i < static_cast<int>(arrSelectDay.size()) && arrSelectDay[i]) arrSelectDay[i]->SetActive(i == today);
        if (i < static_cast<int>(arrNormalDay.size()) && arrNormalDay[i]) arrNormalDay[i]->SetActive(i != today);
    }
}

void UIDungeon_Window::OnRecvMoney() {
    // A currency that isn't in the list keeps the text its label had.
    for (const Shared<ItemData>& item : MyCharacter::Currencies()) {
        if (item->index() == kRedDiamond) redDiamondLabel->SetText(std::to_string(item->itemCount));
        if (item->index() == kBlueDiamond) blueDiamondLabel->SetText(std::to_string(item->itemCount));
        if (item->index() == kGold) goldLabel->SetText(std::to_string(item->itemCount));
    }
}

UIDungeon_Window::UI_DUNGEON_ENTER_RESULT UIDungeon_Window::getDungeonInfo() const {
    const UIDungeon::Counters counters = UIDungeon::CountersOf(type);
    // The order matters, as a reset is offered only once the entries are used up. With 2 entries
    // and 1 reset a day, 1 used gives NONE (enter), 2 used gives COUNT (reset), and 2 used with
    // the reset spent gives INIT_COUNT (nothing left).
    if (counters.used < counters.daily) return UI_DUNGEON_ENTER_RESULT::DUNGEON_ENTER_NONE;
    if (counters.resetsUsed < counters.resetsPerDay) return UI_DUNGEON_ENTER_RESULT::DUNGEON_ENTER_COUNT;
    return UI_DUNGEON_ENTER_RESULT::DUNGEON_ENTER_INIT_COUNT;
}

// The gold and experience captions count what is used, the day-of-week caption what is left.
void UIDungeon_Window::resetDungeonInfo() {
    if (!enterBtnLabel) return;
    const UIDungeon::Counters c = UIDungeon::CountersOf(type);
    const bool countsLeft = type == UIDungeon::UI_DUNGEON_TYPE::DAY;
    switch (getDungeonInfo()) {
        case UI_DUNGEON_ENTER_RESULT::DUNGEON_ENTER_NONE:
            // With 1 of 3 entries used, gold and experience show 1/3 and the weekday dungeon shows
            // 2/3.
            return enterBtnLabel->SetText(Format("던전입장({0}/{1})", countsLeft ? c.daily - c.used : c.used, c.daily));
        case UI_DUNGEON_ENTER_RESULT::DUNGEON_ENTER_COUNT:
            return enterBtnLabel->SetText(Format(
                "던전입장초기화({0}/{1})", countsLeft ? c.resetsPerDay - c.resetsUsed : c.resetsUsed, c.resetsPerDay));
        case UI_DUNGEON_ENTER_RESULT::DUNGEON_ENTER_INIT_COUNT: return enterBtnLabel->SetText("던전입장소진");
    }
}

void UIDungeon_Window::EnterDungeon() {
    // The state is worked out again at the tap, not taken from the caption.
    switch (getDungeonInfo()) {
        case UI_DUNGEON_ENTER_RESULT::DUNGEON_ENTER_NONE:
            if (type == UIDungeon::UI_DUNGEON_TYPE::GOLD) HalcyraManager::instance->StartGolddeon();
            if (type == UIDungeon::UI_DUNGEON_TYPE::EXP) HalcyraManager::instance->StartExpdeon();
            if (type == UIDungeon::UI_DUNGEON_TYPE::DAY) HalcyraManager::instance->StartDaydeon();
            return;
        case UI_DUNGEON_ENTER_RESULT::DUNGEON_ENTER_COUNT: {
            // Stays 0 when the list has no red diamonds, so any price above 0 is then refused.
            int held = 0;
            for (const Shared<ItemData>& item : MyCharacter::Currencies()) {
                if (item->index() == kRedDiamond) held = item->itemCount;
            }
            if (held < UIDungeon::CountersOf(type).resetPrice) {
                LogDebug("초기화 비용 부족");
                return;
            }
            // This tap only asks for the reset and doesn't enter. Entering takes another tap once
            // the counters have changed.
            return Network_Send::instance->C2G_Dungeon_Reset_Packet(static_cast<int>(type));
        }
        case UI_DUNGEON_ENTER_RESULT::DUNGEON_ENTER_INIT_COUNT: return;
    }
}

// --- The difficulty toggles ---

void UIDungeon_Level::Describe(Type<UIDungeon_Level>& type) {
    type.Field("arrToggle", &UIDungeon_Level::arrToggle);
}

void UIDungeon_Level::OnShow() {
    const int level = HalcyraManager::instance->currentDundeonLevel;
    // Levels index the toggles from 0. A level outside the array leaves them as they are.
    if (level >= 0 && level < static_cast<int>(arrToggle.size())) arrToggle[level]->SetOn(true);
}

}  // namespace halcyra
