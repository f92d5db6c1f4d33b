// Lets each camera draw only the one of several sets of renderers that suits the size at which it sees them.
#pragma once

#include <unordered_set>
#include <vector>

#include "engine/render/renderer.h"

namespace halcyra {

class Camera;

class DetailLevels : public Component {
public:
    struct Level {
        static void Describe(Type<Level>& type);

        // It is used down to this share of the picture's height.
        float transitionHeight = 0;
        std::vector<Ref<Renderer>> renderers;
    };

    static void Describe(Type<DetailLevels>& type);

    // The number of levels when it is too small even for the last.
    size_t LevelFor(const Camera& camera) const;
    void AddUnused(const Camera& camera, std::unordered_set<const Renderer*>& unused) const;

    // The finest first. A renderer may be in several.
    std::vector<Level> levels;
    // The height of what is drawn, in the node's units.
    float size = 2;

protected:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace halcyra
