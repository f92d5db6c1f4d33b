/*
 * Fills the box according to the type it is given, and keeps that type for the button: for a newer
 * version the store page is opened first, and for either type the application then quits.
 */
#include "app/boxes/ui_server_check.h"

#include "engine/platform/platform.h"
#include "engine/scene/engine.h"
#include "engine/ui/label.h"

namespace halcyra {

HALCYRA_COMPONENT(UIServerCheck);

void UIServerCheck::Describe(Type<UIServerCheck>& type) {
    type.Base<TouchEffects<>>();
    type.Field("title", &UIServerCheck::title);
    type.Field("desc", &UIServerCheck::desc);
    type.Method("ClickOkBtn", &UIServerCheck::ClickOkBtn);
}

void UIServerCheck::ClickOkBtn() const {
    if (currType_ == CHECK_TYPE::VERSION) Platform::instance->browser->Open(Platform::instance->config.storePage);
    Engine::Current().Quit();
}

void UIServerCheck::SetCurrType(CHECK_TYPE type) {
    currType_ = type;
    if (type == CHECK_TYPE::VERSION) {
        title->SetText("최신 버젼으로 업데이트");
        ShowDescription("해당버젼을 받기위해 스토어로 이동합니다.");
    } else {
        // Only the title is set here, so the caller gives the maintenance text through
        // ShowDescription.
        title->SetText("서버점검");
    }
}

void UIServerCheck::ShowDescription(std::string_view text) {
    desc->SetText(text);
}

}  // namespace halcyra
