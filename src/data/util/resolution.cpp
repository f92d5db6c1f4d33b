/*
 * Derives the width from the window's present shape: at 1920 by 1080, a height of 720 requests
 * 1280 by 720.
 */
#include "data/util/resolution.h"

#include "base/numbers.h"
#include "engine/platform/window.h"

namespace halcyra {

void CommonUtil::SetResolution(float /*width*/, float height) {
    const glm::vec2 present = Window::instance->Size();
    Window::instance->ResizeWithinDesktop({Truncate(height * present.x / present.y), Truncate(height)});
}

}  // namespace halcyra
