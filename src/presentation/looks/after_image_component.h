// Leaves a trail of fading copies of the model behind. It runs on real time.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace halcyra {

class Mesh;

class AfterImageComponent : public Component {
public:
    static void Describe(Type<AfterImageComponent>& type);

    // Takes a copy every `interval` seconds, except while the character runs or makes its normal attack.
    void Play(float duration, float interval, float fadeout);
    // One more copy is taken, and all of them fade.
    void Stop() { duration_ = 0; }
    bool isPlaying() const { return RoutineRunning(kSnapshots); }
    size_t ImageCount() const { return imageList_.size(); }

    // What the copies are drawn with; without it, a see-through form of the model's own material.
    std::shared_ptr<Material> shaderAfterMat;

private:
    static constexpr const char* kSnapshots = "TakeSnapshots";

    struct AfterImage {
        std::shared_ptr<Mesh> mesh;
        std::shared_ptr<Material> material;
        Mat4 toWorld;
        double showStartTime = 0;
        float duration = 0;
    };

    void LateUpdate() override;
    Routine TakeSnapshots();
    void TakeSnapshot();
    bool IsOwnerBusy() const;

    float duration_ = 0;
    float interval_ = 0;
    float fadeTime_ = 0;
    std::vector<AfterImage> imageList_;
};

}  // namespace halcyra
