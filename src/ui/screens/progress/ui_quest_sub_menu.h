// The quest window's daily, weekly and monthly missions: the list of the chosen period, its rewarded missions against
// the all-clear target, the claim of every open reward and of the all-clear bonus, and the tabs' new-marks.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "ui/screens/common/row_list.h"
#include "ui/screens/progress/ui_achievement_data.h"
#include "ui/screens/progress/ui_achievement_list_item.h"

namespace halcyra {

class Grid;
class Label;
class ScrollView;
class Sprite;
class UIPopupItemIcon;

class UIQuestSubMenu : public Component {
public:
    static inline Ref<UIQuestSubMenu> instance;
    static void Describe(Type<UIQuestSubMenu>& type);

    // Once, as the window starts.
    void DataLoading();
    // The period of the window's tab.
    void LoadList();
    void OnClickAllRequest();
    void OnClickClearRequest();
    // From the achievement answers of the missions: 0 the values changed, 1 completed, 2 reward taken.
    void RefreshData(int index, int refreshType);
    void NewinfoCountSet(uint8_t type, bool check);
    // The menu's quest mark, on while any tab has news.
    void NewinfoAllCheck();

    std::map<uint8_t, std::vector<UIAchievementData>> uiAchievementDataList;
    Ref<Grid> ListGrid;
    Ref<ScrollView> listScroll;
    Ref<Label> progressLabel;
    Ref<Sprite> progressBar;
    Ref<UIPopupItemIcon> clearItemIcon;
    Ref<Label> clearLabel;
    uint8_t currType = 0;
    int currListSize = 0;
    int ClearMaxCount = 0;
    int currClearCount = 0;

private:
    void OnCreate() override;

    const std::vector<UIAchievementData>& Shown() const;
    // Counted from the entries, so that a repeated answer for a rewarded mission counts it once.
    void CountClears();
    void DrawProgress();

    RowList<UIAchievementListItem> uiItemList{UI_TYPE::QUESTSUBITEM, ListGrid};
};

}  // namespace halcyra
