// The box that tells of maintenance or of a newer version. Its button ends the application.
#pragma once

#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;

class UIServerCheck : public TouchEffects<> {
public:
    enum class CHECK_TYPE { VERSION, SERVER };

    static inline Ref<UIServerCheck> instance;
    static void Describe(Type<UIServerCheck>& type);

    CHECK_TYPE currType() const { return currType_; }
    // Also shows the type's texts.
    void SetCurrType(CHECK_TYPE type);
    void ShowDescription(std::string_view text);

private:
    void OnCreate() override { instance = this; }
    void ClickOkBtn() const;

    Ref<Label> title;
    Ref<Label> desc;
    CHECK_TYPE currType_ = CHECK_TYPE::VERSION;
};

}  // namespace halcyra
