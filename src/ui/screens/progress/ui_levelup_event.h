// The reward centre's level-up event: a row for each event mission, by the level it needs, received ones last.
#pragma once

#include <vector>

#include "ui/screens/progress/ui_levelup_event_list_item.h"

namespace halcyra {

class Grid;

class UILevelupEvent : public Component {
public:
    static void Describe(Type<UILevelupEvent>& type);

    // Guarded for half a second after each press that sent something.
    void AllRequest();

    Ref<Grid> listRoot;
    std::vector<Ref<UILevelup_Event_ListItem>> eventList;
    float delay = kGuardSeconds;

    static constexpr float kGuardSeconds = 0.5F;

private:
    void OnCreate() override;
    void OnShow() override;
    void Update() override;
};

}  // namespace halcyra
