// One guardian of a completed collection, drawn from its card.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Sprite;

class UIGuardianCollectionResulticon : public Component {
public:
    static void Describe(Type<UIGuardianCollectionResulticon>& type);

    // An icon whose guardian or card has no row removes itself.
    void seticon(int guardianIndex);

    Ref<Sprite> iconSpr;
    Ref<Sprite> gradeSpr;
    Ref<Sprite> epicBg;
};

}  // namespace halcyra
