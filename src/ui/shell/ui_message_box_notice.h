// Notices that only show a text.
#pragma once

#include "ui/shell/ui_message_box_base.h"

namespace halcyra {

// The back action does not reach it.
class UIMessageBox_Notice : public UIMessageBoxBase {
public:
    static inline Ref<Node> goUIPopWnd;

    static void Open(const std::string& strText, Ref<Node> goRoot = {});
};

}  // namespace halcyra
