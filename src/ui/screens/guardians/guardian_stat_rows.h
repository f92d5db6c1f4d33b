// The rows of a guardian's main stats, as the book's panel and the detail view show them.
#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace halcyra {

class GuardianData;
class Label;

// Row i shows the guardian's stat i: its name, and "+" and its value in the label under it; rows without a stat hide.
void ShowGuardianStats(const std::vector<Ref<Label>>& titles, const GuardianData& guardian);

}  // namespace halcyra
