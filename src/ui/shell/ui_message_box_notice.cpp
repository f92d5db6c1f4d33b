#include "ui/shell/ui_message_box_notice.h"

#include "engine/ui/label.h"

namespace halcyra {

HALCYRA_COMPONENT(UIMessageBox_Notice);
HALCYRA_COMPONENT(UIMessageBox_Notice_sample);

void UIMessageBox_Notice::Open(const std::string& strText, Ref<Node> goRoot) {
    Create<UIMessageBox_Notice>(UI_TYPE::MSGBOX_NOTICE, strText, goRoot);
}

void UIMessageBox_Notice_sample::OnStart() {
    widgets = GetNode().GetAllInTree<Widget>();
    noticeLabel = GetNode().GetInTree<Label>();
    SetAlpha(0);
}

void UIMessageBox_Notice_sample::Update() {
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
