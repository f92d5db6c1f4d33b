// The type page of the rune screen: the bonuses that the summed level of a rune type unlocks.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Grid;
class UIRune_TypeOptionListItem;

class UIRune_TypeInfoPage : public Component {
public:
    static void Describe(Type<UIRune_TypeInfoPage>& type);

    void OpenPage(int rune_type);
    void Offpage();

    Ref<Grid> grid;
    // Grown as a type with more bonuses is shown; the rows of a shorter list are hidden.
    std::vector<Ref<UIRune_TypeOptionListItem>> itemlist;

private:
    void OnHide() override;
};

}  // namespace halcyra
