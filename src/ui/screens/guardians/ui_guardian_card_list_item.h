// One stack of guardian cards on the decomposition page, in the list of the bag or in the list to break down; the
// decomposition show also draws its flying cards with it.
#pragma once

#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;
class Label;
class Sprite;

class UIGuardianCardListItem : public Component {
public:
    enum class LISTTYPE { INVEN = 0, DECOMPOSITION = 1 };

    static void Describe(Type<UIGuardianCardListItem>& type);

    // `data` is the page's own copy, with the count that this cell stands for.
    void SetData(const Shared<ItemData>& card, LISTTYPE type);
    // An emptied bag cell goes; an emptied cell of the other list only closes up its grid.
    void Recount();
    void OnClickItem();

    Ref<Sprite> GradeBgSpr;
    Ref<Sprite> gradeIconSpr;
    Ref<Sprite> itemicon;
    Ref<Sprite> equipSpr;
    Ref<Label> countLabel;

    Shared<ItemData> data;
    LISTTYPE listype = LISTTYPE::INVEN;
};

}  // namespace halcyra
