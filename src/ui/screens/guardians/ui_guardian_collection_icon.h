// One guardian of the collection chosen on the collections page: in its colours when it is held, in grey when not.
#pragma once

#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class GuardianData;
class Sprite;

class UIGuardianCollectionIcon : public Component {
public:
    static void Describe(Type<UIGuardianCollectionIcon>& type);

    // The player's own record of a held guardian, or a record made from the table.
    void SetGuardianData(const Shared<GuardianData>& record);
    // The guardian's details, with its skill when it has one.
    void clickicon();

    int index = 0;
    Ref<Sprite> IconSpr;
    Ref<Sprite> BgSpr;
    Ref<Sprite> gradeSpr;
    Ref<Sprite> epicBg;
    Shared<GuardianData> guData;
};

}  // namespace halcyra
