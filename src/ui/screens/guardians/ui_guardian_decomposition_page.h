// The guardian book's page that breaks guardian cards down into pieces.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIGuardianDecompositionPage : public Component {
public:
    static inline Ref<UIGuardianDecompositionPage> instance;

    // Its result popup, once the server has broken the cards down.
    void OpenResultPopup() { NotBuilt(); }
};

}  // namespace halcyra
