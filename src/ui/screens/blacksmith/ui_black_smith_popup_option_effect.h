// The popup that rolls the new options of an item.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class UIBlackSmith_PopupOptionEffect : public Component {
public:
    static inline Ref<UIBlackSmith_PopupOptionEffect> instance;

    RoutineHandle currRoutine;
    // The answer to a change of options has come.
    bool isRecv = false;
};

}  // namespace halcyra
