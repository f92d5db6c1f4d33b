/*
 * Switches between a list of dungeon cards and the panel of one kind, and fills in currencies and
 * entries left. CountersOf joins the character's used counts with the limits held in the game
 * data, and the cards take their numbers from it. Showing the window goes back to the list and
 * refreshes both; a dungeon info message can refresh the cards again between creation and
 * destruction. The level toggles write to the level that HalcyraManager holds, which the entry
 * screens also read.
 */
#include "ui/screens/dungeons/ui_dungeon.h"

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "base/log.h"
#include "data/records/item_data.h"
#include "data/records/player_data.h"
#include "data/util/message_names.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "net/network_send.h"
#include "ui/screens/dungeons/ui_dungeon_window.h"
#include "ui/shell/ui_game_menu.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIDungeon);

// --- The list ---

void UIDungeon::UI_DATA::Describe(Type<UI_DATA>& type) {
    // An entry without a root is passed over by Show, CloseDungeon and EnterDungeon, yet its card
    // still gets a count.
    type.Field("root", &UI_DATA::root).Optional();
    type.Field("type", &UI_DATA::type);
    type.Field("countLabel", &UI_DATA::countLabel).Optional();
}

void UIDungeon::Describe(Type<UIDungeon>& type) {
    type.Base<TouchEffects<>>();
    type.Field("arrUI", &UIDungeon::arrUI);
    type.Field("Popup_DungeonList", &UIDungeon::Popup_DungeonList);
    type.Field("Label_redDiamond", &UIDungeon::Label_redDiamond);
    type.Field("Label_blueDiamond", &UIDungeon::Label_blueDiamond);
    type.Field("Label_gold", &UIDungeon::Label_gold);
    type.Method("OnRecvDungeonInfo", &UIDungeon::OnRecvDungeonInfo);
    type.Method("ShowDungeonGold", &UIDungeon::ShowDungeonGold);
    type.Method("ShowDungeonExp", &UIDungeon::ShowDungeonExp);
    type.Method("ShowDungeonDay", &UIDungeon::ShowDungeonDay);
    type.Method("CloseDungeon", &UIDungeon::CloseDungeon);
    type.Method("ClickClose", &UIDungeon::ClickClose);
    type.Method("EnterDungeon", &UIDungeon::EnterDungeon);
    type.Method("ChangeLevelEasy", &UIDungeon::ChangeLevelEasy);
    type.Method("ChangeLevelNormal", &UIDungeon::ChangeLevelNormal);
    type.Method("ChangeLevelDifficulty", &UIDungeon::ChangeLevelDifficulty);
    type.Method("ChangeLevelVeryDifficulty", &UIDungeon::ChangeLevelVeryDifficulty);
    type.Method("ChangeLevelHell", &UIDungeon::ChangeLevelHell);
}

// The braces fill Counters by position: used, daily, resetsUsed, resetsPerDay, resetPrice.
// Reordering the struct's fields means reordering all three cases. Without a character status
// every counter is 0, so a card reads 0 / 0.
UIDungeon::Counters UIDungeon::CountersOf(UI_DUNGEON_TYPE type) {
    const CharacterStatus* status = MyCharacter::Status();
    const GameDataInfo& data = HalcyraManager::instance->gameData;
    if (!status) return {};
    switch (type) {
        case UI_DUNGEON_TYPE::GOLD:
            return {status->gold_dungeon_entrance_times.Get(), data.gold_dungeon_defalut_count,
                    status->gold_dungeon_entrance_init, data.gold_dungeon_reset_count, data.gold_dungeon_reset_price};
        case UI_DUNGEON_TYPE::EXP:
            return {status->exp_dungeon_entrance_times.Get(), data.exp_dungeon_defalut_count,
                    status->exp_dungeon_entrance_init, data.exp_dungeon_reset_count, data.exp_dungeon_reset_price};
        case UI_DUNGEON_TYPE::DAY:
            return {status->day_dungeon_entrance_times.Get(), data.day_dungeon_defalut_count,
                    status->day_dungeon_entrance_init, data.day_dungeon_reset_count, data.day_dungeon_reset_price};
    }
    return {};
}

void UIDungeon::OnCreate() {
    instance = this;
    // OnDestroy removes the same message and node, so the two calls have to change together.
    CommonUtil::AddSendMSGObject(Messages::OnRecvDungeonInfo, &GetNode());
}

void UIDungeon::OnShow() {
    // Comes first so that a reopened window starts at the list, not at the panel left active last
    // time.
    CloseDungeon();
    OnRecvMoney();
    OnRecvDungeonInfo();
}

void UIDungeon::OnDestroy() {
    CommonUtil::RemoveSendMSGObject(Messages::OnRecvDungeonInfo, &GetNode());
}

// Currencies are matched by sub_type; a label whose currency is not in the list keeps the text it
// had.
void UIDungeon::OnRecvMoney() {
    for (const Shared<ItemData>& item : MyCharacter::Currencies()) {
        if (item->sub_type == "isc_red_diamond") Label_redDiamond->SetText(Format("{0:N0}", item->itemCount));
        if (item->sub_type == "isc_blue_diamond") Label_blueDiamond->SetText(Format("{0:N0}", item->itemCount));
        if (item->sub_type == "isc_gold") Label_gold->SetText(Format("{0:N0}", item->itemCount));
    }
}

// Each card tells what is left of today's entries before the player picks it, as the entry screens do.
void UIDungeon::OnRecvDungeonInfo() {
    for (const UI_DATA& entry : arrUI) {
        if (!entry.countLabel) continue;
        const Counters counters = CountersOf(entry.type);
        // With 3 daily entries and 1 used, the card shows 2 / 3.
        entry.countLabel->SetText(Format("던전 입장 ( {0} / {1} )", counters.daily - counters.used, counters.daily));
    }
}

void UIDungeon::Show(UI_DUNGEON_TYPE type) {
    for (const UI_DATA& entry : arrUI) {
        // Each root is set by comparison, so showing one panel also hides the one before it.
        if (entry.root) entry.root->SetActive(entry.type == type);
    }
    Popup_DungeonList->SetActive(false);
}

void UIDungeon::CloseDungeon() {
    for (const UI_DATA& entry : arrUI) {
        if (entry.root) entry.root->SetActive(false);
    }
    Popup_DungeonList->SetActive(true);
}

void UIDungeon::ClickClose() {
    UIGameMenu::instance->CloseMenu(UI_TYPE::DUNGEON);
}

// The active root is the only record of the kind picked. After CloseDungeon no root is active, and
// the call does nothing.
void UIDungeon::EnterDungeon() {
    for (const UI_DATA& entry : arrUI) {
        if (!entry.root || !entry.root->ActiveSelf()) continue;
        if (entry.type == UI_DUNGEON_TYPE::EXP) HalcyraManager::instance->StartExpdeon();
        if (entry.type == UI_DUNGEON_TYPE::GOLD) HalcyraManager::instance->StartGolddeon();
    }
}

// A toggle that goes off calls with false and is ignored. Moving from Normal to Hell therefore
// stores 4, whichever of the two calls comes first.
void UIDungeon::ChangeLevel(bool active, int level) {
    if (active) HalcyraManager::instance->currentDundeonLevel = level;
}

}  // namespace halcyra
