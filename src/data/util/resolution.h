// Applies the resolution that the player has chosen.
#pragma once

namespace halcyra::CommonUtil {

// Takes the height and keeps the window's shape, so the width that is asked for plays no part.
void SetResolution(float width, float height);

}  // namespace halcyra::CommonUtil
