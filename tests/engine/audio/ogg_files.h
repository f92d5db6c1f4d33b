// Encodes small Ogg files for tests, so that no binary fixture has to be kept.
#pragma once

#include <string>
#include <vector>

namespace halcyra::test {

// One second of a mono tone at 22050 Hz.
std::string VorbisTone();
// 32 x 16 pixels at ten frames a second, each frame of one grey value.
std::string TheoraGreys(const std::vector<int>& lumas);

}  // namespace halcyra::test
