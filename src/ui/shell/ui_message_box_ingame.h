// A line that shows for a moment inside the HUD, and cuts the previous one short.
#pragma once

#include "ui/shell/ui_message_box_base.h"

namespace halcyra {

class UIMessageBox_ingame : public UIMessageBoxBase {
public:
    static inline Ref<Node> goUIPopWnd;

    static void Describe(Type<UIMessageBox_ingame>& type);
    // Without a root it is a popup under the menu root.
    static void Open(const std::string& strText, Ref<Node> goRoot = {});

private:
    void Update() override;

    float time = 0.7f;  // seconds left
};

}  // namespace halcyra
