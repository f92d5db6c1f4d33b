// A notice line that a template carries.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class Widget;

// A part of a template that is transparent, except for three seconds after it is given a text.
class UIMessageBox_Notice_sample : public Component {
public:
    static inline Ref<UIMessageBox_Notice_sample> instance;

    const std::string& noticeText() const { return noticeText_; }
    void SetNoticeText(const std::string& text);

private:
    static constexpr float kShowSeconds = 3;

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void Update() override;

    void SetAlpha(float alpha) const;

    std::vector<Ref<Widget>> widgets;
    Ref<Label> noticeLabel;
    std::string noticeText_;
    float noticeTime = kShowSeconds;
};

}  // namespace halcyra
