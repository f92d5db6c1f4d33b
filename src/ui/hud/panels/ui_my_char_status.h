// The page of the local player's detailed stats.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

// The template names each label's node after the stat that it shows.
class UIMyCharStatus : public Component {
public:
    static inline Ref<UIMyCharStatus> instance;

    static void Describe(Type<UIMyCharStatus>& type);

    void RefreshStatus();
    void Closeui();

private:
    void OnCreate() override;
};

}  // namespace halcyra
