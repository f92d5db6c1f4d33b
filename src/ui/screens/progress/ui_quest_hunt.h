// The quest window's hunting page: a row for each hunting quest at the step drawn for the player.
#pragma once

#include "ui/screens/common/row_list.h"
#include "ui/screens/progress/ui_quest_hunt_list_item.h"

namespace halcyra {

class Grid;
class ScrollView;

class UIQuestHunt : public Component {
public:
    static inline Ref<UIQuestHunt> instance;
    static void Describe(Type<UIQuestHunt>& type);

    // The hunting guide's tutorial comes first, then the rows.
    void Open();
    void setList();
    void Refresh(int index);
    // The received-items popup with the rewards of the row.
    void openRewardResult(int index);
    // The menu's quest mark, on while a hunting quest waits for its claim.
    void checknewinfo();

    static constexpr int kHuntingGuide = 13;

    Ref<Grid> listRoot;
    Ref<ScrollView> listScroll;

private:
    void OnCreate() override;

    RowList<UIQuestHuntListItem> huntitemList{UI_TYPE::UIQUEST_HUNT_LISTITEM, listRoot};
};

}  // namespace halcyra
