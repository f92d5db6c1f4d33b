// The craft stations of the time dungeons: the craft station of one craft type, which the craftsman that was tapped
// names.
#pragma once

#include "ui/screens/blacksmith/ui_craft_station.h"

namespace halcyra {

class UITimeDungeonCraft : public UICraftStation {
public:
    static inline Ref<UITimeDungeonCraft> instance;

    static void Describe(Type<UITimeDungeonCraft>& type);

    // Lists the recipes of that type.
    void SetCraftTypeNum(int craftType);
    int craftTypeNum() const { return CraftType(); }
    void OnClickClose();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
};

}  // namespace halcyra
