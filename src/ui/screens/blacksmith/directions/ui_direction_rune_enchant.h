// The show of a rune's raise, between the request and the result popup of the rune screen.
#pragma once

#include <string>

#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"

namespace halcyra {

class Label;
class Sprite;

class UIDirectionRuneEnchant : public UIDirectionPageBase {
public:
    static void Describe(Type<UIDirectionRuneEnchant>& type);

    // Shows the rune with the levels that the answer names and puts the rune screen's glows out while it plays.
    void PlayDirection() override;
    // The level line of an answer: the level tried for and whether it was reached.
    static std::string ChangeText(int runeLevel, int success);
    // Hides the page and shows the rune screen's result.
    void OpenResult() override;

    Ref<Sprite> runeicon;
    Ref<Label> runeName;
    // The level before and after the raise, as the result popup will name them.
    Ref<Label> changeLabel;
    // What the answer writes.
    int rune_index = 0;
    int rune_level = 0;
    int rune_up_grade_success = 0;
};

}  // namespace halcyra
