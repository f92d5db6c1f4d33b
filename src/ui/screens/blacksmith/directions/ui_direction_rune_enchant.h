// The show of a rune's raise; at its end the rune screen shows the result.
#pragma once

#include "ui/screens/blacksmith/directions/ui_direction_page_base.h"

namespace halcyra {

class Sprite;

class UIDirectionRuneEnchant final : public UIDirectionPageBase {
public:
    static void Describe(Type<UIDirectionRuneEnchant>& type);

    void InitDirction() override;
    void PlayDirection() override;
    void OpenResult() override;

    // The rune screen sets its picture; the answer writes the rest.
    Ref<Sprite> runeicon;
    int rune_index = 0;
    int rune_level = 0;
    int rune_up_grade_success = 0;
};

}  // namespace halcyra
