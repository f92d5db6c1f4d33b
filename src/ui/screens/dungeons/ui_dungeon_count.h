// The overlay that counts down before the fighting in a wave dungeon starts.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class UIDungeonCount : public Component {
public:
    static inline Ref<UIDungeonCount> instance;

    static void Describe(Type<UIDungeonCount>& type);

    // The numbers one second apart, then the start mark; then it starts the HUD clock and closes itself.
    void PlayCounting();
    // Only the start mark; the caller closes the overlay once `isComplete` is set.
    void PlayStart();
    void Close();

    bool isComplete = false;
    std::vector<Ref<Node>> numberObj;
    Ref<Node> StartIcon;

private:
    void OnCreate() override;

    Routine StartCounting();
    Routine StartStarting();
    void Complete();
};

}  // namespace halcyra
