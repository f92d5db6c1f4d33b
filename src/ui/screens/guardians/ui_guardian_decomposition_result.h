// The popup that tells how many guardian pieces a decomposition gave; closing it rebuilds the page from the bag.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Label;
class UIItemIcon;

class UIGuardianDecompositionResult : public Component {
public:
    static void Describe(Type<UIGuardianDecompositionResult>& type);

    // The count is the page's preview taken when the request left.
    void Open();
    void OnClickOkBtn();

    Ref<UIItemIcon> itemIcon;
    Ref<Label> CountLabel;
    Ref<Label> itemNameLabel;
    int pieceNum = 0;

protected:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
};

}  // namespace halcyra
