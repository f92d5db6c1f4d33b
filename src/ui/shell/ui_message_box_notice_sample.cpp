/*
 * Shows a text by switching the alpha of the widgets around it: SetNoticeText makes them opaque
 * and restarts the timer, and Update makes them transparent when it runs out.
 */
#include "ui/shell/ui_message_box_notice_sample.h"

#include "engine/ui/label.h"

namespace halcyra {

HALCYRA_COMPONENT(UIMessageBox_Notice_sample);

void UIMessageBox_Notice_sample::OnStart() {
    widgets = GetNode().GetAllInTree<Widget>();
    noticeLabel = GetNode().GetInTree<Label>();
    SetAlpha(0);
}

void UIMessageBox_Notice_sample::Update() {
    // A timer that has run out stays so until the next text, which means the alpha is cleared once
    // and not in each frame.
    if (noticeTime >= kShowSeconds) return;
    noticeTime += Time::Delta();
    if (noticeTime >= kShowSeconds) SetAlpha(0);
}

void UIMessageBox_Notice_sample::SetNoticeText(const std::string& text) {
    noticeText_ = text;
    noticeTime = 0;
    if (text.empty() || !noticeLabel) return;
    noticeLabel->SetText(text);
    SetAlpha(1);
}

void UIMessageBox_Notice_sample::SetAlpha(float alpha) const {
    for (const Ref<Widget>& widget : widgets) widget->SetAlpha(alpha);
}

}  // namespace halcyra
