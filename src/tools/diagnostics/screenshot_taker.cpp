/*
 * Describes the component with no fields or base of its own.
 */
#include "tools/diagnostics/screenshot_taker.h"

namespace halcyra {

HALCYRA_COMPONENT(ScreenshotTaker);

void ScreenshotTaker::Describe(Type<ScreenshotTaker>&) {}

}  // namespace halcyra
