// The button that shows while a raid party is being searched for.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

class UIRaidSearchingBtn : public Component {
public:
    static inline Ref<UIRaidSearchingBtn> instance;

    void Close() { NotBuilt(); }

    bool isSearching = false;
    // How many the search has found, as the server last said.
    int currMemberCount = 0;
    void CloseNonSend() { NotBuilt(); }
    void StartSearching(int /*raidIndex*/) { NotBuilt(); }
};

}  // namespace halcyra
