/*
 * Shows a short text by making the widgets under its node opaque, and makes them transparent again
 * when the time is up. SetNoticeText resets the clock that Update advances.
 */
#include "app/loading/ui_notice.h"

#include "engine/ui/label.h"

namespace halcyra {

HALCYRA_COMPONENT(UINotice);

void UINotice::OnCreate() {
    instance = this;
}

void UINotice::OnStart() {
    widgets_ = GetNode().GetAllInTree<Widget>();
    noticeLabel_ = GetNode().GetInTree<Label>();
    SetAlpha(0);
}

void UINotice::Update() {
    // The clock starts out full, so nothing happens until a text is set.
    if (noticeTime_ >= kNoticeSeconds) return;
    noticeTime_ += Time::Delta();
    if (noticeTime_ >= kNoticeSeconds) SetAlpha(0);
}

void UINotice::SetNoticeText(std::string text) {
    noticeText_ = std::move(text);
    // This comes before the check for an empty text, so an empty one gives a banner already on
    // screen another full three seconds.
    noticeTime_ = 0;
    if (noticeText_.empty()) return;
    if (noticeLabel_) noticeLabel_->SetText(noticeText_);
    SetAlpha(1);
}

void UINotice::SetAlpha(float alpha) {
    for (const Ref<Widget>& widget : widgets_) widget->SetAlpha(alpha);
}

}  // namespace halcyra
