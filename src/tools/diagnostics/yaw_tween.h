// Turns its node about the vertical axis, in degrees.
#pragma once

#include "engine/ui/tween.h"

namespace halcyra {

class YawTween : public ValueTween<float> {
public:
    static void Describe(Type<YawTween>& type);

protected:
    void Apply(float share) override;
};

}  // namespace halcyra
