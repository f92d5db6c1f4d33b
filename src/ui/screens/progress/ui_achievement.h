// The achievement screen: the main achievements in six category tabs, and the grade tab with the player's grade.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/screens/common/row_list.h"
#include "ui/screens/progress/ui_achieve_tab.h"
#include "ui/screens/progress/ui_achievement_data.h"
#include "ui/screens/progress/ui_achievement_grade_item.h"
#include "ui/screens/progress/ui_achievement_list_item.h"

namespace halcyra {

class Grid;
class Label;
class ScrollView;
class Sprite;

class UIAchievement : public Component {
public:
    static inline Ref<UIAchievement> instance;
    static void Describe(Type<UIAchievement>& type);

    enum ACHIEVEMENT_CATEGORY : int { GRADE, COMBAT, ADVENTURE, CHARACTER, ITEM, SOCIAL, SPEND, kCategoryCount };

    static int GetCategory(std::string_view categoryType);

    // By the tab's number, as text.
    void ChangeTab(const std::string& name);
    // Claims every reward of the category shown.
    void AllRequest();
    // From the achievement answers: 0 the values changed, 1 the step was completed, 2 its reward was taken.
    void RefreshData(int index, int refreshType);
    // From the grade answer.
    void RefresgGradelevel();

    std::map<int, std::vector<UIAchievementData>> uiAchievementDataList;
    std::vector<Ref<UIAchieveTab>> categoryTabs;
    int currCategory = GRADE;
    Ref<Node> GradeObj;
    Ref<Grid> GradeGrid;
    Ref<ScrollView> gradeScroll;
    Ref<Sprite> gradeBar;
    Ref<Label> expLabel;
    Ref<Node> ListObj;
    Ref<Grid> ListGrid;
    Ref<ScrollView> listScroll;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void CatergoryNewInfo(int category, bool check);
    void RefreshGrade();
    void SetGradeList();
    void SetList();
    std::vector<UIAchievementData>& DataOf(int category) { return uiAchievementDataList[category]; }

    RowList<UIAchievementGradeItem> gradeItemList{UI_TYPE::ACHIEVEMENTGRADEITEM, GradeGrid};
    RowList<UIAchievementListItem> uiActItemList{UI_TYPE::ACHIEVELISTITEM, ListGrid};
};

}  // namespace halcyra
