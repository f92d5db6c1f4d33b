// One guardian cell: of the guardian book's list, or of its six equip slots.
#pragma once

#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class GuardianData;
class Sprite;

class UIGuardianBookItem : public Component {
public:
    static void Describe(Type<UIGuardianBookItem>& type);

    // A slot cell shows the small icon without its grade background and without the equipped mark.
    void SetGuardianData(const Shared<GuardianData>& data, bool isEquip);
    // The taps on a list cell and on a slot cell.
    void ClickGuardianItem();
    void ClickGuardianEquipItem();

    Ref<Sprite> IconSpr;
    Ref<Sprite> BgSpr;
    Ref<Node> NonSpr;
    Ref<Node> equipIcon;
    Ref<Sprite> gradeIcon;
    Ref<Sprite> skillType;
    Ref<Node> selectObj;
    Ref<Sprite> epicBg;
    Shared<GuardianData> guardianData;
    bool isEquipItem = false;
};

}  // namespace halcyra
