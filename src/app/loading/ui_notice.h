// A banner that shows a short text for three seconds.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Widget;

class UINotice : public Component {
public:
    static inline Ref<UINotice> instance;

    const std::string& noticeText() const { return noticeText_; }
    // Starts the time anew. An empty text leaves the banner as it is.
    void SetNoticeText(std::string text);

private:
    static constexpr float kNoticeSeconds = 3;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void SetAlpha(float alpha);

    std::vector<Ref<Widget>> widgets_;
    Ref<Label> noticeLabel_;
    std::string noticeText_;
    float noticeTime_ = kNoticeSeconds;
};

}  // namespace halcyra
