/*
 * Opens a message box from its template, fills in its text, and carries a question's answer back
 * as a named message. A concrete box's Open goes through Create to CreateBase, and a question then
 * calls Ask to store the message and its receiver. A button later reaches Answer, which closes the
 * box and sends. Closing destroys the node, so a box is opened anew and not shown again.
 */
#include "ui/shell/ui_message_box_base.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"

namespace halcyra {
namespace {

// The dialog grows and shrinks with what it holds.
void FitDialog(Node& window) {
    if (const Ref<Node> dialog = window.Find("Popup")) dialog->Get<Widget>()->Reflow();
}

}  // namespace

void UIMessageBoxBase::Describe(Type<UIMessageBoxBase>& type) {
    type.Base<TouchEffects<>>();
    type.Field("label_Text", &UIMessageBoxBase::label_Text);
    type.Method("ClickClose", &UIMessageBoxBase::ClickClose);
}

void UIMessageBoxBase::OnHide() {
    // A box that is hidden through its parent is still active itself, and is kept; one that was
    // switched off itself is destroyed.
    if (!ActiveSelf()) ClickClose();
}

void UIMessageBoxBase::ClickClose() {
    GetNode().Destroy();
}

Ref<UIMessageBoxBase> UIMessageBoxBase::CreateBase(UI_TYPE type, const std::string& text, Ref<Node> root) {
    if (!root && !UIGameMenu::instance) return {};
    const auto box =
        UIObjectPool::instance->Open<UIMessageBoxBase>(type, root ? root : UIGameMenu::instance->goMenuRoot);
    if (!box) return {};
    box->label_Text->SetText(text);
    FitDialog(box->GetNode());
    return box;
}

void UIQuestionBox::Describe(Type<UIQuestionBox>& type) {
    type.Base<UIMessageBoxBase>();
    type.Method("AnswerYes", &UIQuestionBox::AnswerYes);
    type.Method("AnswerNo", &UIQuestionBox::AnswerNo);
}

void UIQuestionBox::OnStart() {
    UIGameMenu::PushPopup(GetNode());
}

void UIQuestionBox::LateUpdate() {
    if (isAskedForAReceiver_ && (!_Receiver || _Receiver->Dying()) && !GetNode().Dying()) ClickClose();
}

void UIQuestionBox::AnswerYes() {
    Answer(strFunctionName);
}

void UIQuestionBox::AnswerNo() {
    ClickClose();
}

void UIQuestionBox::Ask(const std::string& functionName, Ref<Node> receiver) {
    _Receiver = receiver ? receiver : GetNode();
    // _Receiver is set either way, to the box itself when none was given, so the flag tells
    // LateUpdate whether there is an outside receiver to watch.
    isAskedForAReceiver_ = static_cast<bool>(receiver);
    strFunctionName = functionName;
}

// The box goes first, so that a receiver which takes the back step does not find it on the popup stack.
void UIQuestionBox::Answer(const std::string& functionName) {
    // Destroy leaves the node dying for a while; a second press in that time ends here, so one box
    // sends at most one answer.
    if (GetNode().Dying()) return;
    ClickClose();
    if (_Receiver) _Receiver->Send(functionName);
}

void UIQuestionBox::SetTitle(const std::string& title) {
    const Ref<Node> label = GetNode().FindInTree("Label_Title");
    label->Get<Label>()->SetText(title);
    // The band is switched before the reflow, so that the dialog is measured with or without it.
    label->Parent()->SetActive(!title.empty());
    FitDialog(GetNode());
}

void UIQuestionBox::SetCaptions(std::string_view yes, std::string_view no) {
    GetNode().FindInTree("YES_Btn")->Get<Button>()->SetCaption(yes);
    GetNode().FindInTree("NO_Btn")->Get<Button>()->SetCaption(no);
}

}  // namespace halcyra
