// The guardian book's page of owned guardians and cards.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIGuardianInfoPage : public Component {
public:
    static inline Ref<UIGuardianInfoPage> instance;

    void OnRecvRefreshPieceData() { NotBuilt(); }
    void OnRecvRefreshTicketData() { NotBuilt(); }
    void SetInvenotryItemList() { NotBuilt(); }
    void OpenGuardianDecompositionPage() { NotBuilt(); }

    Ref<Node> guardianModelPos;
};

}  // namespace halcyra
