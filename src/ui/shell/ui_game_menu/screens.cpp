/*
 * Moves the player between full screens and back by means of three lists: uilist for what is open,
 * uiTypeList for the ids behind it, and uiPopupObjList for what the back action can hide. Opening
 * a screen records the popups listed at that moment, and going back or closing uses that record to
 * tell the screen's own popups from those beneath it. The world camera is switched along with the
 * screens. Calls into screens can come back into this class, so lists are copied or emptied before
 * such calls.
 */
#include <algorithm>

#include "data/records/player_data.h"
#include "data/util/message_names.h"
#include "data/util/system_text.h"
#include "engine/audio/sound_clip.h"
#include "engine/platform/user_input.h"
#include "engine/render/camera.h"
#include "engine/ui/tween.h"
#include "modes/tutorial/tutorial_manager.h"
#include "presentation/camera/free_lock_game_camera.h"
#include "ui/hud/ui_game.h"
#include "ui/hud/ui_levelup_show.h"
#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"
#include "ui/screens/blacksmith/ui_black_smith.h"
#include "ui/screens/items/ui_random_box_result.h"
#include "ui/screens/progress/ui_tutorial_base.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_message_box_non_btn.h"
#include "ui/shell/ui_object_pool.h"
#include "ui/shell/ui_popup_base.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr int kLevelGateText = 10001;
constexpr float kLevelGateSeconds = 1.5f;

struct LevelGate {
    UI_TYPE screen;
    int firstLevel;
};
constexpr LevelGate kLevelGates[] = {
    {UI_TYPE::SKILL, 3},
    {UI_TYPE::TRAINING, 10},
    {UI_TYPE::CHALLENGE, 15},
    {UI_TYPE::BATTLE, 40},
};

// A screen that is not in this table switches the world camera off while it is open, so a new
// see-through screen needs an entry here.
constexpr UI_TYPE kScreensOverTheWorld[] = {
    UI_TYPE::MENU,
    UI_TYPE::REWARD,
    UI_TYPE::CHAT,
    UI_TYPE::PARTY,
    UI_TYPE::PVPRESULT,
    UI_TYPE::QUESTREWARD,
    UI_TYPE::PVPLIST,
    UI_TYPE::UICASTLE_BUFFSTORE,
    UI_TYPE::UICASTLE_RESULT,
    UI_TYPE::UICASTLE_PLAYINGBOARD,
    UI_TYPE::UICASTLE_GUIDE,
    UI_TYPE::UIMYCHARSTATUS,
    UI_TYPE::UITARGETCHARSTATUS,
    UI_TYPE::UIEVENTREWARD,
    UI_TYPE::UIPVPSETTING,
    UI_TYPE::UISHADOWSTORE,
    UI_TYPE::UIPOTIONSTORE,
    UI_TYPE::UIWORLDBOSS,
    UI_TYPE::UIEVENT_STORE,
    UI_TYPE::UICHRISTMAS_EVENT_POPUP,
    UI_TYPE::UI_TIMEDUNGEON_CRAFT,
};

void ShowWorld(bool isShown) {
    if (FreeLockGameCamera::instance && FreeLockGameCamera::instance->mainCamera) {
        FreeLockGameCamera::instance->mainCamera->SetActive(isShown);
    }
}

bool IsDeadInSharedWorld() {
    return !IsSinglePlay() && LocalObject() && LocalObject()->isDead();
}

// A show that must not be cut short is running.
bool IsBackBlocked() {
    return (UIDirectionPageBase::instance && UIDirectionPageBase::instance->ActiveSelf()) ||
           (UIRandomBoxResult::instance && UIRandomBoxResult::instance->isPlaying) || UITutorialBase::instance ||
           (UIBlackSmith::instance && UIBlackSmith::instance->isPlayDirection);
}

void CloseScreen(const Ref<Node>& screen) {
    if (screen) screen->Send("Close");
    // Tested again because the screen may have destroyed itself in its answer to "Close".
    if (screen) screen->DestroyNow();
}

// The list must not be empty. The item is copied out, since a reference to it would dangle after
// pop_back.
template <class Item>
Item TakeLast(std::vector<Item>& items) {
    const Item last = items.back();
    items.pop_back();
    return last;
}

}  // namespace

HALCYRA_COMPONENT(UIGameMenu);

void UIGameMenu::Describe(Type<UIGameMenu>& type) {
    type.Field("goMenuRoot", &UIGameMenu::goMenuRoot);
    type.Field("inputBlock", &UIGameMenu::inputBlock);
    type.Field("uiSoundList", &UIGameMenu::uiSoundList);
    type.Field("uiEffectList", &UIGameMenu::uiEffectList);
    type.Method("CheckRecommendCoolTime", &UIGameMenu::CheckRecommendCoolTime);
}

void UIGameMenu::OnCreate() {
    instance = this;
    // The history has to outlive a map change, because LoadingComPleteOpenUi reopens a screen from
    // it.
    GetNode().KeepAcrossScenes();
}

void UIGameMenu::OnStart() {
    inputBlock->SetActive(static_cast<bool>(CastingTelRoutine));
}

void UIGameMenu::Update() {
    if (!UITutorialBase::instance && UserInput::instance->WasPressed(Key::Escape)) Goto_BackMenu();
}

Ref<Node> UIGameMenu::OpenMenu(UI_TYPE type) {
    if (UILevelupShow::instance) UILevelupShow::instance->EndShow();
    if (CheckUIType(type)) return {};
    // The tutorial is told before the screen is made, even when the death check or CreateScreen
    // then refuses it.
    if (TutorialManager::instance) CommonUtil::SendMSG(Messages::OnRecvOpenMenu, type);
    if (type == UI_TYPE::MAIN) {
        Close_Window();
        return {};
    }
    if (IsDeadInSharedWorld()) {
        openRevival();
        return {};
    }

    // Taken before the screen is made, as a screen that is a popup itself joins the list as it shows.
    std::vector<Ref<Node>> under = uiPopupObjList;
    const Ref<Node> screen = CreateScreen(type);
    // Received items join neither uilist nor the history, so the current screen stays where it is.
    if (!screen || type == UI_TYPE::POPUPITEMRECEIVE) return screen;
    // The old screen goes only once the new one exists, so a failed open leaves it in place. With
    // REWARD open, opening PARTY leaves PARTY in uilist and adds REWARD to the history.
    if (!uilist.empty()) {
        const UILISTINFO replaced = TakeLast(uilist);
        uiTypeList.push_back(replaced.type);
        if (replaced.obj) replaced.obj->DestroyNow();
    }
    uilist.push_back({type, screen, std::move(under)});
    return screen;
}

Ref<Node> UIGameMenu::DirectOpenMenu(UI_TYPE type) {
    if (type == UI_TYPE::MAIN) {
        Close_Window();
        return {};
    }
    std::vector<Ref<Node>> under = uiPopupObjList;
    const Ref<Node> screen = CreateScreen(type);
    if (!screen || type == UI_TYPE::POPUPITEMRECEIVE) return screen;
    uilist.push_back({type, screen, std::move(under)});
    // The caller is expected to open the id that the history ends with. It is removed only after
    // the screen is made, so a failed open keeps the way back.
    if (!uiTypeList.empty()) uiTypeList.pop_back();
    return screen;
}

// A level-up show that is on or due as the map is shown closes every window as it opens, the way back among them: the
// last screen then opens once the show has ended, with the way back as it was.
void UIGameMenu::LoadingComPleteOpenUi() {
    if (uiTypeList.empty()) return;
    if (UILevelupShow::IsOnOrDue()) {
        StartRoutine(OpenTheWayBackAfterLevelUp(uiTypeList));
        return;
    }
    DirectOpenMenu(uiTypeList.back());
}

Routine UIGameMenu::OpenTheWayBackAfterLevelUp(std::vector<UI_TYPE> way) {
    co_await While(UILevelupShow::IsOnOrDue);
    // A screen opened meanwhile, or a map left, has a way back of its own.
    if (!uilist.empty() || !UIGame::instance) co_return;
    // back() needs at least one id; LoadingComPleteOpenUi starts this routine only with a history
    // that has one.
    uiTypeList = std::move(way);
    DirectOpenMenu(uiTypeList.back());
}

void UIGameMenu::Goto_BackMenu() {
    // One press does one thing: a running show swallows it, otherwise a popup takes it, and only
    // then is a screen or the quit box considered.
    if (IsBackBlocked() || HideTopPopup()) return;
    if (uilist.empty()) {
        Open(UI_TYPE::UIQUITBOX);
    } else {
        GoBackOneScreen();
    }
}

void UIGameMenu::Close_Window() {
    if (UIGame::instance && UIGame::instance->Black_BG) UIGame::instance->Black_BG->SetActive(false);
    if (TutorialManager::instance) CommonUtil::SendMSG(Messages::OnRecvCloseMenu);
    // The list is emptied first, because a screen may answer "Close" by closing everything.
    const std::vector<UILISTINFO> closed = std::exchange(uilist, {});
    // A copy, because a screen that answers "Close" with Close_Window clears uiPopupObjList, while
    // KeepPopupsUnder still needs its entries and their order.
    const std::vector<Ref<Node>> listed = uiPopupObjList;
    for (const UILISTINFO& entry : closed) CloseScreen(entry.obj);
    uiTypeList.clear();
    uiPopupObjList.clear();
    // The popups of the screens go with them; one that lay under them all (the HUD's own) is still open.
    if (!closed.empty()) KeepPopupsUnder(closed.front().popupsUnder, listed);
    ShowWorld(true);
    if (UIDirectionPageBase::instance) UIDirectionPageBase::instance->Close();
}

bool UIGameMenu::checkOpenUiMainCamera(UI_TYPE type) {
    return std::ranges::count(kScreensOverTheWorld, type) == 0;
}

// The pointer leads into uilist, so do not keep it across an open or a close.
const UIGameMenu::UILISTINFO* UIGameMenu::GetUIListMember(UI_TYPE type) const {
    return FindRow(uilist, &UILISTINFO::type, type).Get();
}

void UIGameMenu::PushPopup(Ref<Node> popup) {
    if (instance && popup) instance->uiPopupObjList.push_back(popup);
}

void UIGameMenu::DropPopup(const Ref<Node>& popup) {
    // Removes every entry of the node, which may have been pushed more than once. The node itself
    // is not hidden.
    if (instance && popup) std::erase(instance->uiPopupObjList, popup);
}

void UIGameMenu::AddPopupWindow(Ref<Node> popup) {
    if (!popup) return;
    uiPopupObjList.push_back(popup);
    RestartTweens(popup, Node::Search::All);
}

void UIGameMenu::ClearMessageBox() {
    // Walks a copy, so a box may leave messageBoxList as it is destroyed without upsetting the
    // loop.
    for (const Ref<Node>& box : std::vector(messageBoxList)) {
        if (box) box->DestroyNow();
    }
}

bool UIGameMenu::CheckUIType(UI_TYPE type) {
    const auto* gate = std::ranges::find(kLevelGates, type, &LevelGate::screen);
    // A screen without a row has no gate, and reaching the level is enough: SKILL is refused at
    // level 2 and opens at 3.
    if (gate == std::end(kLevelGates) || !LocalObject() || LocalObject()->status.level >= gate->firstLevel)
        return false;
    const std::string text = CommonUtil::GetSystemStr(kLevelGateText, std::to_string(gate->firstLevel));
    // With no text to show, the screen is let through rather than refused in silence.
    if (text.empty()) return false;
    UIMessageBox_NonBtn::Open(text, kLevelGateSeconds, false);
    return true;
}

Ref<Node> UIGameMenu::CreateScreen(UI_TYPE type) const {
    // Asked before the camera is touched, so a screen refused here leaves the view as it was.
    if (!UIObjectPool::instance->CanOpen(type)) return {};
    // The received items lie over whatever is shown, and nothing would bring the world back after them.
    if (type != UI_TYPE::POPUPITEMRECEIVE) ShowWorld(!checkOpenUiMainCamera(type));
    const bool liesInHud = type == UI_TYPE::MENU && UIGame::instance && UIGame::instance->root;
    return UIObjectPool::instance->OpenUI(type, liesInHud ? UIGame::instance->root : goMenuRoot);
}

bool UIGameMenu::HideTopPopup() {
    const auto isShown = [](const Ref<Node>& popup) { return popup && popup->Active() && !popup->Dying(); };
    const std::vector<Ref<Node>> noneUnder;
    const std::vector<Ref<Node>>& under = uilist.empty() ? noneUnder : uilist.back().popupsUnder;
    const auto isOverTheScreen = [&](const Ref<Node>& popup) {
        return isShown(popup) && std::ranges::find(under, popup) == under.end();
    };
    // Searched from the back, since the latest popup is the top one. Hidden or dying entries are
    // passed over, so a popup that closed itself without DropPopup does no harm.
    const auto top = std::find_if(uiPopupObjList.rbegin(), uiPopupObjList.rend(), isOverTheScreen);
    if (top == uiPopupObjList.rend()) return false;
    const auto holdsBack = [&](const Ref<Node>& popup) {
        const Ref<UIPopupBase> base = isShown(popup) ? popup->Get<UIPopupBase>() : nullptr;
        return base && base->HoldsBack();
    };
    // Any shown popup that holds back, even one under the screen, uses up the press: true is
    // returned and nothing is hidden. This is reached only when some popup lies over the screen.
    if (std::ranges::any_of(uiPopupObjList, holdsBack)) return true;
    const Ref<Node> popup = *top;
    // A reverse iterator's base() is one place further on: in A, B, C with top at B, top.base() is
    // C and next(top).base() is B.
    uiPopupObjList.erase(std::next(top).base());
    popup->SetActive(false);
    return true;
}

// Takes the order from `listed` and skips popups that are already back on the list. With A, B, C,
// A listed, A and C under, all shown, and C on the list again, only A is added, in front: A, C.
void UIGameMenu::KeepPopupsUnder(const std::vector<Ref<Node>>& under, const std::vector<Ref<Node>>& listed) {
    std::vector<Ref<Node>> kept;
    for (const Ref<Node>& popup : listed) {
        const bool isShown = popup && popup->Active() && !popup->Dying();
        if (isShown && std::ranges::find(under, popup) != under.end() &&
            std::ranges::find(uiPopupObjList, popup) == uiPopupObjList.end() &&
            std::ranges::find(kept, popup) == kept.end()) {
            kept.push_back(popup);
        }
    }
    uiPopupObjList.insert(uiPopupObjList.begin(), kept.begin(), kept.end());
}

void UIGameMenu::GoBackOneScreen() {
    // Taken off before OpenMenu runs; otherwise OpenMenu would put the closing screen into the
    // history and back would return to it. Goto_BackMenu has made sure that uilist is not empty.
    const UILISTINFO closed = TakeLast(uilist);
    const std::vector<Ref<Node>> listed = uiPopupObjList;
    CloseScreen(closed.obj);
    // With PARTY open and REWARD in the history, REWARD opens and the history is empty. The next
    // time back gets here it asks for MAIN, which closes everything and clears the popup list;
    // hence the copy in `listed`.
    OpenMenu(uiTypeList.empty() ? UI_TYPE::MAIN : TakeLast(uiTypeList));
    // Going back to the world closes every screen; what lay under this one stays open, and the back action reaches it.
    KeepPopupsUnder(closed.popupsUnder, listed);
    // The earlier screen may have been refused.
    if (uilist.empty()) ShowWorld(true);
    PlayUISound("UI_Menu_02");
}

}  // namespace halcyra
