// The popup that rolls the new options of an item.
#pragma once

#include "ui/shell/ui_popup_base.h"

namespace halcyra {

// The back action waits while the new options roll.
class UIBlackSmith_PopupOptionEffect : public UIPopupBase {
public:
    static inline Ref<UIBlackSmith_PopupOptionEffect> instance;

    bool HoldsBack() const override { return UIPopupBase::HoldsBack() || static_cast<bool>(currRoutine); }

    RoutineHandle currRoutine;
    // The answer to a change of options has come.
    bool isRecv = false;
};

}  // namespace halcyra
