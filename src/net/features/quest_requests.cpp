/*
 * Sends the quest and system-guide requests. The quest requests share one body and differ in
 * sub-code and value. Accepting a guide first consults the stored guide states: an unknown guide
 * is asked of the server, one under way is resumed on the client without a request, and one in any
 * other state is turned down. The stored states are not changed here.
 */
#include "data/tables/game_data_table.h"
#include "data/tables/game_tables.h"
#include "net/features/quest_announcements.h"
#include "net/features/request_fields.h"
#include "net/network_send.h"
#include "net/protocol/progress_protocols.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kGuideAccepted = 0;
constexpr int kRestartsTutorial = 1;

// The completion byte follows from the code and is not the caller's choice: QP_COMPLETE and
// QP_REWARD write 1, while accepting and both kinds of update write 0.
void SendQuest(QUEST_PROTOCOL code, int type, int index, int step, int value) {
    const bool isComplete = code == QP_COMPLETE || code == QP_REWARD;
    Request(C2G_QUEST, code).Byte(type).Int32(index).Int32(step).Byte(isComplete).Int32(value).Send();
}

// Shows a guide that is already under way. Restart 1 opens its tutorial, if the game menu exists;
// any other value, 2 included, just has the quest window refreshed. An index without a table row
// does nothing.
void ResumeGuide(int index) {
    const auto guide =
        FindRow(GetTable<XML_GameData_Table>()->SystemGuides(), &XML_GameData_System_Guide_Data::index, index);
    if (!guide) return;
    if (guide->restart == kRestartsTutorial) {
        if (UIGameMenu::instance) UIGameMenu::instance->OpenIngameTutorial(index);
    } else {
        QuestAnnouncements::GuideListChanged();
    }
}

}  // namespace

void Network_Send::C2G_Quest_Accept_Packet(int questType, int questIndex, int questStep) {
    // A quest being accepted has no progress yet, so the value goes out as 0 to keep the body's
    // length the same.
    SendQuest(QP_ACCEPT, questType, questIndex, questStep, 0);
}

void Network_Send::C2G_Quest_Update_Value_Packet(int questType, int questIndex, int questStep, int val) {
    SendQuest(QP_UPDATE_VALUE, questType, questIndex, questStep, val);
}

void Network_Send::C2G_Quest_Complete_Packet(int questType, int questIndex, int questStep, int val) {
    SendQuest(QP_COMPLETE, questType, questIndex, questStep, val);
}

void Network_Send::C2G_Quest_Reward_Packet(int questType, int questIndex, int questStep, int val) {
    SendQuest(QP_REWARD, questType, questIndex, questStep, val);
}

void Network_Send::C2G_Quest_Update_Packet(int questType, int questIndex, int questStep, int val) {
    SendQuest(QP_UPDATE, questType, questIndex, questStep, val);
}

// Returns true when the request was sent or the guide was under way, and false when its state is
// anything but 0. True therefore does not mean that the server has accepted it.
bool Network_Send::C2G_SYSTEM_GUIDE_ACCEPT(int systemguideIndex) {
    const int* state = ObjectManager::instance->SystemGuideList.Find(systemguideIndex);
    // A null pointer means that the list has no entry for this guide, which differs from an entry
    // whose state is 0.
    if (!state) {
        Request(C2G_SYSTEM_GUIDE, SGP_ACCEPT).Int32(systemguideIndex).Send();
        return true;
    }
    if (*state != kGuideAccepted) return false;
    ResumeGuide(systemguideIndex);
    return true;
}

void Network_Send::C2G_SYSTEM_GUIDE_COMPLETE(int systemguideIndex) {
    Request(C2G_SYSTEM_GUIDE, SGP_COMPLETE).Int32(systemguideIndex).Send();
}

void Network_Send::C2G_SYSTEM_GUIDE_REWARD(int systemguideIndex) {
    Request(C2G_SYSTEM_GUIDE, SGP_REWARD).Int32(systemguideIndex).Send();
}

}  // namespace halcyra
