// One bonus of a rune type on the type page: the summed level it needs and what it gives, bright once unlocked.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Label;

namespace TXGameTable {
struct XML_GameData_rune_typeinfo;
}

class UIRune_TypeOptionListItem : public Component {
public:
    static void Describe(Type<UIRune_TypeOptionListItem>& type);

    void SetInfo(const TXGameTable::XML_GameData_rune_typeinfo& info, bool equip);

    Ref<Label> descLabel;
};

}  // namespace halcyra
