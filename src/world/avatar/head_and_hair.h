// Chooses among the faces and hair styles that a player's model carries, and tints the hair.
#pragma once

#include <string_view>
#include <vector>

#include "data/records/char_type.h"
#include "engine/scene/node.h"

namespace halcyra {

class SkinnedMesh;

// The tags of the parts that a costume replaces.
inline constexpr std::string_view kBodyTag = "BODY";
inline constexpr std::string_view kHeadTag = "HEAD";
inline constexpr std::string_view kHairTag = "HAIR";

// How much of the character's own head a costume hides.
enum class HeadCover { None, Hair, Whole };

HeadCover CoverOf(const Node& part);

void ShowHeadAndHair(const std::vector<Ref<SkinnedMesh>>& meshes, const CharType& look, HeadCover cover);
// For a freshly loaded model, whose own first head or hair part decides the cover.
void ShowHeadAndHair(const Node& model, const CharType& look);

}  // namespace halcyra
