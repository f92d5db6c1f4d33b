// The base of the screens that show how full the bag is, and sell more slots.
#pragma once

#include "ui/shell/ui_base.h"

namespace halcyra {

class Label;

// The theme's <BagSpace> is the label with its button.
class BagSpaceScreen : public UIBase {
public:
    static void Describe(Type<BagSpaceScreen>& type);

    void UpdateUIInvenCount(int nAddCount = 0);

    // Asks whether to pay. The other two answer that question, and the one about a shortage of diamonds.
    void ClickExtend();
    void Check_InvenExtend();
    void GotoStore();

    Ref<Label> label_invenCount;
};

}  // namespace halcyra
