// The box for an urgent notice from the server.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Label;

class UIEmegencyMessageBox : public Component {
public:
    static void Describe(Type<UIEmegencyMessageBox>& type);

    // Shows it without the markers that made it urgent.
    void SetMsg(const std::string& msg);

private:
    void OnCreate() override;
    void OnHide() override { GetNode().Destroy(); }
    void ClickOkBtn() { SetActive(false); }

    Ref<Label> MsgLabel;
    Ref<Node> OkBtn;
};

}  // namespace halcyra
