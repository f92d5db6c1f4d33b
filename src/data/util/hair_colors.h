// The palettes with which a character's hair is tinted.
#pragma once

#include "base/math.h"

namespace halcyra::CommonUtil {

// Each class has three hair types of eight colours; anything else is white.
Color getHairColor(int pcClass, int hairType, int hairColor);
Color getHairSpecular(int pcClass, int hairType, int hairColor);
Color getHairSecondarySpecular(int pcClass, int hairType, int hairColor);

}  // namespace halcyra::CommonUtil
