// One look of one class on the create page. Its model exists only while it is switched on.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace halcyra {

class Timeline;

class SelectCharObj {
public:
    static void Describe(Type<SelectCharObj>& type);
    // A copy of the class's preview model; empty for an unknown class.
    static Ref<Node> LoadModel(int c, bool costume);

    bool activeSelf() const { return isActive_; }
    void SetActive(bool check);
    void OffEffect();

    Ref<Node> modelRoot;
    int classType = 0;
    Ref<Node> charObj;
    std::vector<Ref<Node>> arrParticle;
    Ref<Timeline> Dir;  // the class's introduction
    bool IsCostume = false;

private:
    bool isActive_ = false;
};

}  // namespace halcyra
