/*
 * Puts chat and system lines into the HUD's text lists and fits the plate and the hide button
 * around what shows. Lines come in through OnRecvChat and OnRecvSystemMsg; LateUpdate then
 * measures the chat list every frame, so adding a line needs no further call. The chat button
 * blinks from NewMsg until NewMsgCheck.
 */
#include "ui/screens/social/ui_bottom_chat.h"

#include <algorithm>

#include "engine/ui/sprite.h"
#include "engine/ui/text/markup.h"
#include "engine/ui/tween.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/social/ui_chat_text_list.h"
#include "world/social/chat_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIBottomChat);

void UIBottomChat::Describe(Type<UIBottomChat>& type) {
    type.Field("textList", &UIBottomChat::textList);
    type.Field("lineRoot", &UIBottomChat::lineRoot);
    type.Field("SystemTextList", &UIBottomChat::SystemTextList).Optional();
    type.Field("chatBtnSprite", &UIBottomChat::chatBtnSprite);
    type.Field("btnTweenAlpha", &UIBottomChat::btnTweenAlpha);
    type.Field("lineBacking", &UIBottomChat::lineBacking).Optional();
    type.Field("hideButton", &UIBottomChat::hideButton).Optional();
    type.Method("ClickLabel", &UIBottomChat::ClickLabel);
    type.Method("OpenChat", &UIBottomChat::OpenChat);
    type.Method("RestBottomChat", &UIBottomChat::RestBottomChat);
}

// Lines that came before the HUD did.
void UIBottomChat::OnStart() {
    if (isInstance.Get() == this) ChatManager::instance->RebuildBottomChat();
}

void UIBottomChat::LateUpdate() {
    if (!lineBacking || !textList) return;
    constexpr float kPadding = 8;
    const int lines = ShownLineCount();
    lineBacking->GetNode().SetActive(lines > 0);
    const float height = static_cast<float>(lines) * textList->LineHeight() + kPadding;
    // Written only when it differs, since this runs every frame. Three lines of height 20 give 3 *
    // 20 + 8 = 68; with no lines the hidden plate keeps its last height.
    if (lines > 0 && lineBacking->Height() != height) lineBacking->SetHeight(height);
    PlaceHideButton(lines > 0 ? height : 0);
}

// Beside the plate's top edge, so that it stays with a single line as with four; with no lines it stands at the
// plate's foot.
void UIBottomChat::PlaceHideButton(float plateHeight) {
    if (!hideButton) return;
    // LateUpdate has already returned when there is no plate, so it is not tested again here.
    const Node& plate = lineBacking->GetNode();
    // The pivot is the share of the height that lies below the position: at y 100 with pivot 0.5
    // and height 68, the foot is at 66.
    const float plateBottom = plate.LocalPosition().y - lineBacking->Pivot().y * lineBacking->Height();
    // A button taller than the plate sets the top itself, so its lower edge never falls below the
    // plate's foot.
    const float top = plateBottom + std::max(plateHeight, hideButton->Height());
    Node& button = hideButton->GetNode();
    Vec3 position = button.LocalPosition();
    position.y = top - (1 - hideButton->Pivot().y) * hideButton->Height();
    if (position != button.LocalPosition()) button.SetLocalPosition(position);
}

// The model puts a blank line at the top for each line it adds; the lines that show are the newest that fit.
int UIBottomChat::ShownLineCount() {
    const auto& paragraphs = textList->Paragraphs();
    // The markup is parsed away first, so a paragraph with nothing but tags, or with no characters
    // at all, is blank too.
    const auto isBlank = [](const std::string& paragraph) {
        return std::ranges::all_of(ParseMarkup(paragraph).characters,
                                   [](const StyledCharacter& character) { return character.code == U' '; });
    };
    const auto firstShown = std::ranges::find_if_not(paragraphs, isBlank);
    if (firstShown == paragraphs.end()) return 0;
    const int blank = static_cast<int>(firstShown - paragraphs.begin());
    // At least one, even for a list lower than a line, which also keeps the upper bound of the
    // clamp above its lower one.
    const int fitting = std::max(static_cast<int>(textList->Height() / textList->LineHeight()), 1);
    // Each leading blank paragraph is taken as one line. With 4 blanks, 6 lines in all and room
    // for 4, 2 show; with 9 lines in all, 5 remain and the clamp gives 4.
    return std::clamp(textList->LineCount() - blank, 0, fitting);
}

void UIBottomChat::OnRecvChat(const std::string& msg, bool isReverse, bool updateVisible) {
    if (!textList) return;
    if (isReverse) return textList->ReverseAdd(msg, updateVisible);
    textList->Add(msg);
}

void UIBottomChat::OnRecvSystemMsg(const std::string& msg) {
    if (SystemTextList) SystemTextList->Add(msg);
}

void UIBottomChat::NewMsg() {
    if (btnTweenAlpha) btnTweenAlpha->Restart();
}

void UIBottomChat::NewMsgCheck() {
    if (!btnTweenAlpha) return;
    btnTweenAlpha->SetEnabled(false);
    // The tween stops wherever the blink had got to, so the button is brought back to full alpha
    // by hand.
    if (const Ref<Widget> widget = btnTweenAlpha->GetNode().Get<Widget>()) widget->SetAlpha(1);
}

void UIBottomChat::ClickLabel() {
    if (textList) ChatManager::instance->ClickLabel(textList);
}

void UIBottomChat::OpenChat() {
    lineRoot->SetActive(true);
    if (UIGame::instance) UIGame::instance->ClickOpenChat();
}

void UIBottomChat::RestBottomChat() {
    lineRoot->SetActive(false);
}

}  // namespace halcyra
