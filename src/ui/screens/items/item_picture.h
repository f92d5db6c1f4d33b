// The drawing steps that the item icons and the bag's slots have in common.
#pragma once

#include "engine/ui/sprite.h"

namespace halcyra {

class ItemData;

// The item's picture, and the frame of its grade.
void ShowItemPicture(Sprite& picture, Sprite& frame, const ItemData& item);
// The rim of an epic guardian's card. When a template has none, a copy of the frame becomes `rim` as it is needed.
void ShowEpicRim(Ref<Sprite>& rim, Sprite& frame, const ItemData& item);
// Empty for an item that has none.
std::string GradeLetterOf(const ItemData& item);
// "+7"; empty for an item that is not enchanted.
std::string EnchantTextOf(const ItemData& item);
std::string_view LockSpriteOf(const ItemData& item);

}  // namespace halcyra
