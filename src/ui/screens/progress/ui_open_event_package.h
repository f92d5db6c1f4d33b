// The notice of an event offer that greets the player in the world in place of the reward centre, with the ways to
// the store and the craft screen and a box that hides it for the rest of the day. It removes itself on every way out.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace halcyra {

class UIOpenEventPackage : public Component {
public:
    static void Describe(Type<UIOpenEventPackage>& type);

    void OnClickOpenShop();
    void OnClickOpenCraft();
    void OnClickOneDayShow();
    void OnClickClose();

    Ref<Node> checkObj;
    // The device's keys, shared by every character on it.
    std::string openEventSave = "OpenEvent";
    std::string openEventSaveDay = "OpenEventDay";
    // The store's main tab, which is also the craft screen's tab, and the store's sub-category.
    int mainCategoryNum = 0;
    int SubCategoryNum = 0;

private:
    void OnStart() override;

    void Remove();
};

}  // namespace halcyra
