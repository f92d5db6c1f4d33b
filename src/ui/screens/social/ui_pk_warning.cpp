/*
 * Queues the ids of attackers and victims and lets coroutines tell of them one after another, on a
 * banner or in chat. TakeNotice filters both directions through separate time maps, so hitting a
 * player and being hit by him do not silence each other. Attacks on the local player are shown
 * from the front of their queue, while a kill breaks in and takes the newest entry from the back.
 * Ids are queued rather than objects, so each one is looked up again when its turn comes.
 */
#include "ui/screens/social/ui_pk_warning.h"

#include <array>

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "data/records/player_data.h"
#include "data/util/system_text.h"
#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "net/protocol/session_codes.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

constexpr float kBannerSeconds = 2;
constexpr int kAttackedChatText = 20087;
constexpr int kAttackingChatText = 20179;
constexpr std::array<std::string_view, 5> kClassWords{"paladin", "lancer", "Edge", "gunner", "soul"};

Shared<PlayerData> KnownPlayer(int oid) {
    const Shared<ObjectData> object = ObjectManager::instance->GetObject(oid);
    return object ? object->playerData() : nullptr;
}

void SystemLine(const std::string& text) {
    ChatManager::instance->RecvChat(CT_SYSTEM, "System", text, false, false);
}

}  // namespace

HALCYRA_COMPONENT(UIPkWarning);

void UIPkWarning::Describe(Type<UIPkWarning>& type) {
    type.Field("warningobjRoot", &UIPkWarning::warningobjRoot);
    type.Field("classicon", &UIPkWarning::classicon);
    type.Field("warningLabel", &UIPkWarning::warningLabel);
    type.Field("killBgSpr", &UIPkWarning::killBgSpr);
    type.Field("killTextSpr", &UIPkWarning::killTextSpr);
}

void UIPkWarning::OnCreate() {
    instance = this;
    tweeners = warningobjRoot->GetAllInTree<Tween>(Node::Search::All);
    warningobjRoot->SetActive(false);
}

// A refused notice leaves lastTime alone, so steady attacks cannot push the next notice back. With
// a warning time of 10, a notice at 100 refuses one at 105 and allows one at 110.
bool UIPkWarning::TakeNotice(std::map<int, PkWarningData>& list, int oid) {
    const double now = Time::Real();
    const auto found = list.find(oid);
    if (found != list.end() && now - found->second.lastTime < HalcyraManager::instance->gameData.pkwarningtime) {
        return false;
    }
    list[oid] = {.OID = oid, .lastTime = now};
    return true;
}

// TakeNotice stands first in the condition so that it runs for kills too: a kill outside the
// warning time also starts a new one for that player.
void UIPkWarning::AddEnemyPlayer(int oid, bool killed) {
    // A kill is told even within the warning time of an attack by the same player.
    if (!TakeNotice(enemyList, oid) && !killed) return;
    warningList.push_back(oid);
    if (killed) {
        SetKilled();
    } else {
        SetWarning();
    }
}

void UIPkWarning::AddAttackPlayerList(int oid) {
    if (!TakeNotice(attackerList, oid)) return;
    attackwarningList.push_back(oid);
    if (!curAttackRoutine) curAttackRoutine = StartRoutine("attackwarningRoutine", attackwarningRoutine());
}

// A warning routine that is already running picks the new id up from the queue, so a second one is
// not started.
void UIPkWarning::SetWarning() {
    if (!currRoutine) currRoutine = StartRoutine("warningRoutine", warningRoutine());
}

void UIPkWarning::SetKilled() {
    if (currRoutine) clearRoutine();
    currRoutine = StartRoutine("killedPlayer", killedPlayer());
}

// A kill banner that runs on is not stopped: it still hides the banner when its time ends.
void UIPkWarning::clearRoutine() {
    StopRoutine("warningRoutine");
    HideBanner();
    currRoutine = {};
}

bool UIPkWarning::IsShowingBanner() const {
    return warningobjRoot->ActiveSelf();
}

const std::string& UIPkWarning::BannerText() const {
    return warningLabel->Text();
}

// The attacker must have player data, since it is used here unchecked; both routines test for it
// before they call.
void UIPkWarning::ShowBanner(const ObjectData& attacker, bool killed) {
    const Shared<PlayerData> player = attacker.playerData();
    ObjectManager::instance->SetPkWarningPlayer(player);
    warningobjRoot->SetActive(true);
    const int pcClass = player->charType.byClass;
    // Class 0 gives "be_attacked_paladin" and 4 gives "be_attacked_soul"; from 5 up the bare
    // prefix is used instead of reading past the array.
    classicon->SetSprite(std::string("be_attacked_") +
                         std::string(pcClass < static_cast<int>(kClassWords.size()) ? kClassWords[pcClass] : ""));
    classicon->SetSize(classicon->SpriteSize());
    warningLabel->SetText(Format(killed ? "Lv.{0} {1} 님에게 살해당했습니다." : "Lv.{0} {1} 님에게 공격받았습니다.",
                                 attacker.status.level, player->szName));
    if (const std::string line = CommonUtil::GetSystemStr(kAttackedChatText, player->szName); !line.empty()) {
        SystemLine(line);
    }
    // The tweens are restarted for each banner, so one shown right after another plays its
    // animation from the start.
    for (const Ref<Tween>& tween : tweeners) {
        if (!tween) continue;
        tween->SetEnabled(true);
        tween->Restart();
    }
}

void UIPkWarning::HideBanner() {
    warningobjRoot->SetActive(false);
}

Routine UIPkWarning::warningRoutine() {
    killBgSpr->SetSprite("be_attacked_BG");
    killTextSpr->SetSprite("be_attacked_imagefont");
    while (!warningList.empty()) {
        const int oid = warningList.front();
        warningList.pop_front();
        const Shared<ObjectData> object = ObjectManager::instance->GetObject(oid);
        // An attacker who is gone by now is dropped without using up banner time.
        if (!object || !object->playerData()) continue;
        ShowBanner(*object, false);
        co_await Seconds(kBannerSeconds);
        HideBanner();
    }
}

Routine UIPkWarning::killedPlayer() {
    killBgSpr->SetSprite("be_killed_BG");
    killTextSpr->SetSprite("be_killed_imagefont");
    if (warningList.empty()) co_return;
    // AddEnemyPlayer has just put the killer at the back. With 7 and 8 waiting and a kill by 9,
    // this takes 9 and leaves the other two queued.
    const int oid = warningList.back();
    warningList.pop_back();
    const Shared<ObjectData> object = ObjectManager::instance->GetObject(oid);
    if (!object || !object->playerData()) co_return;
    ShowBanner(*object, true);
    co_await Seconds(kBannerSeconds);
    HideBanner();
}

Routine UIPkWarning::attackwarningRoutine() {
    int previous = 0;
    while (!attackwarningList.empty()) {
        const int oid = attackwarningList.front();
        attackwarningList.pop_front();
        // The wait spaces out repeated lines about one player: 7, 7 puts two seconds between them,
        // while 7, 8 is told without a pause.
        if (oid == previous) co_await Seconds(kBannerSeconds);
        if (const Shared<PlayerData> player = KnownPlayer(oid)) {
            SystemLine(CommonUtil::GetSystemStr(kAttackingChatText, player->szName));
        }
        previous = oid;
    }
}

}  // namespace halcyra
