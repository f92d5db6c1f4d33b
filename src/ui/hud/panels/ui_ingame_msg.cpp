/*
 * Shows notices one after another, with castle banners beside them on a timer of their own.
 * AddSystemMsg shows a message at once or queues it, Update lets it run out, and GetMsg picks its
 * successor for Show. When the queue is empty, Show(std::nullopt) starts a long wait that ends in
 * a random tip. All of this hangs on currMsg: while it is empty nothing is timed, and the next
 * message appears immediately.
 */
#include "ui/hud/panels/ui_ingame_msg.h"

#include <algorithm>

#include "base/format.h"
#include "data/tables/game_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/string_tables.h"
#include "data/util/system_text.h"
#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "presentation/sound/sound_manager.h"
#include "ui/shell/ui_menu.h"
#include "world/guild/castle_records.h"
#include "world/social/chat_manager.h"

namespace halcyra {
namespace {

constexpr int kTipType = 4;
constexpr int kBossText = 12001;
constexpr float kPortraitSeconds = 3;
constexpr float kSecondsUntilTip = 500;

// By the banner's number; 0 for none.
constexpr std::array kBannerSounds{0, 4034, 4035, 0, 4033, 4036};

std::optional<int> GateText(std::string_view gate) {
    if (gate == "coi_castle_gate_1") return 40031;
    if (gate == "coi_castle_gate_2") return 40032;
    if (gate == "coi_castle_gate_3") return 40033;
    return std::nullopt;
}

// Objects without a text give nullopt, and addCastleMsg then stays silent. That includes a door
// whose id isn't one of the three gates.
std::optional<int> CastleText(const Castle_ObjectData& object) {
    switch (object.obj_type) {
        case CASTLE_OBJECT_TYPE::DOOR: return GateText(object.castle_object_id_str);
        case CASTLE_OBJECT_TYPE::ATTACK_CRYSTAL: return 40034;
        case CASTLE_OBJECT_TYPE::GUARD_CRYSTAL: return 40035;
        case CASTLE_OBJECT_TYPE::CHARIOT: return 40036;
        case CASTLE_OBJECT_TYPE::CATAPULT: return 40037;
        default: return std::nullopt;
    }
}

// The menu opens in the HUD, and its window would cut the strip's right end. The notice stays readable in the chat's
// line beside the window, as every notice is copied there.
bool IsMenuOpen() {
    return UIMenu::instance && UIMenu::instance->GetNode().Active();
}

}  // namespace

HALCYRA_COMPONENT(UIIngameMsg);

void UIIngameMsg::Describe(Type<UIIngameMsg>& type) {
    type.Field("strip", &UIIngameMsg::strip_);
    type.Field("textLabel", &UIIngameMsg::textLabel);
    type.Field("bossSpr", &UIIngameMsg::bossSpr);
    type.Field("castleMsgSpr", &UIIngameMsg::castleMsgSpr);
    type.Field("maxTime", &UIIngameMsg::maxTime);
    type.Field("castleMsgLifeTime", &UIIngameMsg::castleMsgLifeTime);
}

void UIIngameMsg::OnCreate() {
    instance = this;
    // The tips' indices are gathered once here, so CoAddRandomMsg can draw from them without
    // searching the table.
    for (const XML_SystemString& row : GetTable<XML_SystemString_Table>()->str) {
        if (row.type == kTipType) randomMsgList.push_back(row.index);
    }
    castleMsgSpr->SetActive(false);
}

// Hiding the HUD has stopped the wait for the next tip.
void UIIngameMsg::OnShow() {
    // A notice that is still held simply runs on in Update, so only the idle state needs its wait
    // restarted.
    if (!currMsg) Show(std::nullopt);
}

void UIIngameMsg::Update() {
    if (castleMsgSpr->ActiveSelf()) {
        castleMsgCurTime += Time::Delta();
        if (castleMsgCurTime >= castleMsgLifeTime) castleMsgSpr->SetActive(false);
    }
    // The menu may open or close while a notice shows; its time runs on meanwhile.
    ShowStrip();
    if (!currMsg) return;
    currTime += Time::Delta();
    // A boss portrait has its own fixed time, while other notices last maxTime. An empty queue
    // passes nullopt on, which leads to the idle state.
    if (currTime >= (currMsg->boss_portrait.empty() ? maxTime : kPortraitSeconds)) Show(GetMsg());
}

void UIIngameMsg::AddSystemMsg(const std::string& msg, bool isSystemMsg) {
    IngameMsgData message{.msg = msg, .isSystemMsg = isSystemMsg};
    // A system message takes the place of an ordinary one at once, and the replaced message isn't
    // queued again. Against another system message it waits its turn.
    if (!currMsg || (isSystemMsg && !currMsg->isSystemMsg)) return Show(std::move(message));
    ingameMsgList.push_back(std::move(message));
}

void UIIngameMsg::AddSystemMsg(int npc_index) {
    const Row<XML_Npc> npc = GetTable<XML_Npc_Table>()->Find(npc_index);
    if (!npc) return;
    const std::string name = "[FF2424][" + npc->name_index + "][-]";
    const std::string text = CommonUtil::GetSystemStr(kBossText, name);
    // If the system string comes back empty, the bracketed name alone serves as the text.
    IngameMsgData message{.msg = text.empty() ? name : text, .boss_portrait = npc->portrait};
    if (!currMsg) return Show(std::move(message));
    ingameMsgList.push_back(std::move(message));
}

void UIIngameMsg::openCastleMsg(int msgNum) {
    // Resetting the time gives a new banner its full life even when it replaces one still on
    // screen.
    castleMsgCurTime = 0;
    castleMsgSpr->SetSprite(Format("castle_message{0}", msgNum));
    castleMsgSpr->SetActive(true);
    RestartTweens(castleMsgSpr->GetNode());
    // The sound is optional: banner 1 plays 4034, banner 3 has a 0 and is silent, and a number
    // beyond the table still shows its sprite without a sound.
    if (InRange(kBannerSounds, msgNum) && kBannerSounds[msgNum] != 0 && SoundManager::instance) {
        SoundManager::instance->RunSound(kBannerSounds[msgNum]);
    }
}

void UIIngameMsg::addCastleMsg(const Castle_ObjectData& castle_objData) {
    if (const std::optional<int> text = CastleText(castle_objData)) {
        AddSystemMsg(CommonUtil::GetSystemStr(*text, castle_objData.gName), true);
    }
}

// Every change of the current notice passes through here. currMsg has to be set before ShowStrip,
// which decides from it.
void UIIngameMsg::Show(std::optional<IngameMsgData> message) {
    currMsg = std::move(message);
    currTime = 0;
    const bool isPortrait = currMsg && !currMsg->boss_portrait.empty();
    ShowStrip();
    bossSpr->SetActive(isPortrait);
    if (!currMsg) {
        // Restarting by name keeps a single wait, counted from the moment the display became idle.
        RestartRoutine("CoAddRandomMsg", CoAddRandomMsg());
        return;
    }
    textLabel->SetText(currMsg->msg);
    bossSpr->SetSprite(currMsg->boss_portrait);
    // The chat gets the text even when the strip is hidden, as it is for a boss portrait or an
    // open menu.
    ChatManager::instance->WarnningSystemMsg(currMsg->msg, true, true);
}

void UIIngameMsg::ShowStrip() {
    const bool isShown = currMsg && currMsg->boss_portrait.empty() && !IsMenuOpen();
    // Update calls this every frame, so the node is touched only when its state really changes.
    if (strip_->ActiveSelf() != isShown) strip_->SetActive(isShown);
}

// The oldest system message goes first, and without one the oldest of the rest. A queue of tip,
// system A, system B is shown as A, B, tip.
std::optional<UIIngameMsg::IngameMsgData> UIIngameMsg::GetMsg() {
    if (ingameMsgList.empty()) return std::nullopt;
    auto next = std::ranges::find(ingameMsgList, true, &IngameMsgData::isSystemMsg);
    if (next == ingameMsgList.end()) next = ingameMsgList.begin();
    // Moved out before the erase, which destroys the element.
    IngameMsgData message = std::move(*next);
    ingameMsgList.erase(next);
    return message;
}

Routine UIIngameMsg::CoAddRandomMsg() {
    // A notice arriving meanwhile doesn't stop this wait. If one is on screen when it ends, the
    // tip is queued behind it by AddSystemMsg.
    co_await RealSeconds(kSecondsUntilTip);
    if (randomMsgList.empty()) co_return;
    const int tip = randomMsgList[Random().Int(0, static_cast<int>(randomMsgList.size()))];
    AddSystemMsg("[Tip]" + CommonUtil::GetSystemStr(tip), false);
}

}  // namespace halcyra
