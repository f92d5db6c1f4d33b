// The box that says why the session has been ended. Closing it ends the application.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Label;

class UIForcedWarnning : public Component {
public:
    enum class FORCED_TYPE { CC_OVERPOPULATION, CC_KICK, ANS_ERR_BLOCKEDUSER_AUTH, CHARSELECTDISCONNECT };

    // The box on screen, if any: there is never more than one.
    static inline Ref<UIForcedWarnning> instance;
    static void Describe(Type<UIForcedWarnning>& type);

    FORCED_TYPE forced_type() const { return forcedType_; }
    void SetForcedType(FORCED_TYPE type);

private:
    void OnCreate() override { instance = this; }
    void OnHide() override;
    void ClickOk() { SetActive(false); }

    FORCED_TYPE forcedType_ = FORCED_TYPE::CC_OVERPOPULATION;
    Ref<Label> label;
};

}  // namespace halcyra
