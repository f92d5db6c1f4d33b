// A small read-only view of one guardian: its card, grade, stats and, in the form that has one, its skill. The
// collections page opens it from the guardians of a collection.
#pragma once

#include <vector>

#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class GuardianData;
class Label;
class Sprite;

class UIGuardianInfoPopup : public Component {
public:
    static void Describe(Type<UIGuardianInfoPopup>& type);

    void Openinfo(const Shared<GuardianData>& data);
    void close();

    Ref<Label> nameLabel;
    Ref<Sprite> gradeBgSpr;
    Ref<Sprite> epicBg;
    Ref<Sprite> iconSpr;
    Ref<Sprite> gradeicon;
    std::vector<Ref<Label>> statLabels;
    Ref<Sprite> skillicon;
    Ref<Label> skilinfoLabel;

protected:
    void OnShow() override;
};

}  // namespace halcyra
