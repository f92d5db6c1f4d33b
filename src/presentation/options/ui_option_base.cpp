/*
 * Shows a page by activating its node and hides it by deactivating that node.
 */
#include "presentation/options/ui_option_base.h"

namespace halcyra {

HALCYRA_COMPONENT(UIOptionBase);

void UIOptionBase::Describe(Type<UIOptionBase>&) {}

void UIOptionBase::Open() {
    GetNode().SetActive(true);
}

void UIOptionBase::OnClose() {
    GetNode().SetActive(false);
}

}  // namespace halcyra
