// One mission of the level-up event: the level it needs, its rewards and whether they were received.
#pragma once

#include "base/checked.h"
#include "data/tables/game_data_table.h"
#include "engine/scene/component.h"

namespace halcyra {

class Button;
class Grid;
class Label;

class UILevelup_Event_ListItem : public Component {
public:
    static void Describe(Type<UILevelup_Event_ListItem>& type);

    int event_index() const { return event_index_; }
    // Rebuilds the row from the event row of that index and the mission's state.
    void SetEventIndex(int index);
    void Refresh() { SetEventIndex(event_index_); }
    void RequestItem();
    // The next request of the mission, if it has one; true when one went out.
    bool AllRequestItem();

    Row<TXGameTable::XML_GameData_System_Guide_Data> data;
    Ref<Label> levelLabel;
    Ref<Grid> itemRoot;
    Ref<Node> completeObj;
    // Grey below the required level; a touch on it then falls through to the row, which tells why.
    Ref<Button> claimButton;

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool SendNext();

    int event_index_ = 0;
};

}  // namespace halcyra
