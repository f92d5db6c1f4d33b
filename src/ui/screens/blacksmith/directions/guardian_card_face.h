// The face of a guardian's card in the guardian shows: the picture on the frame of its grade, the grade's letter in
// the corner and the guardian's name under the card, so that the show tells whose card it is.
#pragma once

#include <string_view>

#include "engine/scene/ref.h"

namespace halcyra {

class Label;
class Sprite;

struct GuardianCardFace {
    // The letter and the name are optional pieces of a card.
    void Show(std::string_view atlas, std::string_view icon, int grade, std::string_view name) const;

    Ref<Sprite> icon;
    Ref<Sprite> bg;
    Ref<Sprite> gradeLetter;
    Ref<Label> name;
};

}  // namespace halcyra
