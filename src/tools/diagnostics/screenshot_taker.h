// Has nothing to do; scenes may carry it.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class ScreenshotTaker : public Component {
public:
    static void Describe(Type<ScreenshotTaker>& type);
};

}  // namespace halcyra
