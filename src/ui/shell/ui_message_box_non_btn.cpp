#include "ui/shell/ui_message_box_non_btn.h"

#include "app/character_select/ui_char_page.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_menu.h"

namespace halcyra {
namespace {

constexpr float kClosableAfter = 1;
constexpr float kQueuedSeconds = 1.5f;
// Between a toast and the frame of the box that it stands clear of.
constexpr float kGap = 6;

// The frame of the box shown last, if one is shown.
Ref<Widget> TopPopupFrame(const Node& self) {
    if (!UIGameMenu::instance) return nullptr;
    const auto& popups = UIGameMenu::instance->uiPopupObjList;
    for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
        const Ref<Node>& popup = *it;
        if (!popup || popup.Get() == &self || !popup->Active() || popup->Dying()) continue;
        const Ref<Node> frame = popup->Find("Popup");
        return frame ? frame->Get<Widget>() : popup->Get<Widget>();
    }
    return nullptr;
}

// The map's title, while it announces the place that the player has come to. A screen lies over the HUD and the title
// with it, all but the menu, which opens in the HUD itself.
Ref<Widget> ShownMapTitle() {
    if (!UIGame::instance || !UIGameMenu::instance) return nullptr;
    const Ref<Sprite>& title = UIGame::instance->mapLoadSpr;
    if (!title || !title->GetNode().Active()) return nullptr;
    for (const UIGameMenu::UILISTINFO& screen : UIGameMenu::instance->uilist) {
        if (screen.obj && screen.obj->Active() && !screen.obj->IsUnder(UIGame::instance->GetNode())) return nullptr;
    }
    return title;
}

// The menu's window, while the menu is open. It opens at the side, in the HUD, and leaves the world beside it in view.
Ref<Widget> ShownMenuWindow() {
    if (!UIMenu::instance || !UIMenu::instance->GetNode().Active()) return nullptr;
    const Ref<Node> window = UIMenu::instance->GetNode().FindInTree("Menu");
    return window ? window->Get<Widget>() : nullptr;
}

// Over the world beside the window, in the wider room on either side of it, where it fits; else it stays.
void StandBeside(Node& bannerNode, const Widget& banner, const Rect& window, const Widget& screen) {
    const Rect shown = banner.WorldRect();
    if (!shown.Overlaps(window)) return;
    const Rect room = screen.WorldRect();
    const float left = window.min.x - kGap - room.min.x;
    const float right = room.max.x - window.max.x - kGap;
    const float width = std::max(left, right);
    if (width < shown.Size().x) return;
    const float centre = left >= right ? room.min.x + left / 2 : room.max.x - right / 2;
    bannerNode.SetLocalPosition(bannerNode.LocalPosition() + Vec3(centre - shown.Center().x, 0, 0));
}

// Doubled braces stand for single ones. Anything else may be a player's name, and stays.
std::string Unescaped(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, "{{", "{"), "}}", "}");
}

}  // namespace

HALCYRA_COMPONENT(UIMessageBox_NonBtn);

void UIMessageBox_NonBtn::Describe(Type<UIMessageBox_NonBtn>& type) {
    type.Base<UIMessageBoxBase>();
    type.Method("Close", &UIMessageBox_NonBtn::Close);
    type.Method("Off", &UIMessageBox_NonBtn::Close);
}

void UIMessageBox_NonBtn::Open(const std::string& strText, float time, bool isWariningSound) {
    Open(strText, "", nullptr, time, isWariningSound);
}

void UIMessageBox_NonBtn::Open(const std::string& strText, const std::string& functionName, Ref<Node> reciever,
                               float time, bool isWariningSound) {
    if (!UIGameMenu::instance) return;
    if (goUIPopWnd) {
        StanbyMsgList->push_back(strText);
        return;
    }
    const auto toast = Create<UIMessageBox_NonBtn>(UI_TYPE::MSGBOX_NONBTN, Unescaped(strText));
    if (!toast) return;
    toast->SetMaxTime(time);
    toast->fuctionName = functionName;
    toast->reciever = reciever;
    if (isWariningSound) PlayUISound("UI_Warring");
}

void UIMessageBox_NonBtn::OnStart() {
    UI_CharPage::SetActiveInput(false);
    KeepClear();
    UIGameMenu::PushPopup(GetNode());
}

// The toast's banner and the map's title share the top centre, and the two texts would run through each other: while
// the title shows, the banner stands below it, since the HUD's top row lies above it. A refusal over an open box would
// hide the box's title: the banner moves above the box, or below it where the room above is too small, and stays
// where it is when neither has the room; the box comes first. The open menu's window stands at the side of the world,
// and the banner would lie over the entries of its near column: it stands in the world beside the window. A box, a
// title or a menu that shows after the banner counts too.
void UIMessageBox_NonBtn::KeepClear() {
    const Ref<Node> bannerNode = GetNode().Find("Popup");
    const Ref<Widget> banner = bannerNode ? bannerNode->Get<Widget>() : nullptr;
    const Ref<Widget> screen = Get<Widget>();
    if (!banner || !screen) return;
    const Ref<Widget> title = ShownMapTitle();
    if (title && banner->WorldRect().Overlaps(title->WorldRect())) {
        const float lift = title->WorldRect().min.y - kGap - banner->WorldRect().max.y;
        bannerNode->SetLocalPosition(bannerNode->LocalPosition() + Vec3(0, lift, 0));
    }
    if (const Ref<Widget> window = ShownMenuWindow()) StandBeside(*bannerNode, *banner, window->WorldRect(), *screen);
    const Ref<Widget> frame = TopPopupFrame(GetNode());
    if (!frame) return;
    const Rect shown = banner->WorldRect();
    const Rect box = frame->WorldRect();
    const Rect room = screen->WorldRect();
    if (!shown.Overlaps(box)) return;
    const float height = shown.Size().y;
    float lift = 0;
    if (box.max.y + kGap + height <= room.max.y) {
        lift = box.max.y + kGap - shown.min.y;
    } else if (box.min.y - kGap - height >= room.min.y) {
        lift = box.min.y - kGap - shown.max.y;
    } else {
        return;
    }
    bannerNode->SetLocalPosition(bannerNode->LocalPosition() + Vec3(0, lift, 0));
}

void UIMessageBox_NonBtn::Update() {
    // A box may open, and a title show, while the toast still shows.
    KeepClear();
    currTime += Time::Delta();
    if (currTime >= kClosableAfter) isClose = true;
    if (currTime >= maxTime) SetActive(false);
}

void UIMessageBox_NonBtn::OnHide() {
    UI_CharPage::SetActiveInput(true);
    if (ActiveSelf()) return;
    if (reciever && !fuctionName.empty()) reciever->Send(fuctionName);
    goUIPopWnd = nullptr;
    ClickClose();
    if (StanbyMsgList->empty()) return;
    const std::string next = std::move(StanbyMsgList->front());
    StanbyMsgList->pop_front();
    Open(next, kQueuedSeconds);
}

void UIMessageBox_NonBtn::SetMaxTime(float seconds) {
    maxTime = seconds;
    currTime = 0;
    isClose = false;
}

void UIMessageBox_NonBtn::Close() {
    if (isClose) SetActive(false);
}

}  // namespace halcyra
