/*
 * Shows a text through the shared Create, without pushing it on the popup stack.
 */
#include "ui/shell/ui_message_box_notice.h"

namespace halcyra {

HALCYRA_COMPONENT(UIMessageBox_Notice);

void UIMessageBox_Notice::Open(const std::string& strText, Ref<Node> goRoot) {
    Create<UIMessageBox_Notice>(UI_TYPE::MSGBOX_NOTICE, strText, goRoot);
}

}  // namespace halcyra
