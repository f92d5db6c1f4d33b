// The show of a rune's raise, between the request and the result popup of the rune screen.
#pragma once

#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"

namespace halcyra {

class Label;
class Sprite;

class UIDirectionRuneEnchant : public UIDirectionPageBase {
public:
    static void Describe(Type<UIDirectionRuneEnchant>& type);

    // Shows the rune and puts the rune screen's glows out while it plays.
    void PlayDirection() override;
    // Hides the page and shows the rune screen's result.
    void OpenResult() override;

    Ref<Sprite> runeicon;
    Ref<Label> runeName;
    // What the answer writes.
    int rune_index = 0;
    int rune_level = 0;
    int rune_up_grade_success = 0;
};

}  // namespace halcyra
