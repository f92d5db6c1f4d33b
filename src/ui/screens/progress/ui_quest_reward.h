// The screen that hands over a quest's reward; confirming it finishes the quest unless a system guide takes over.
#pragma once

#include "base/checked.h"
#include "engine/scene/component.h"
#include "ui/screens/common/row_list.h"
#include "ui/screens/items/ui_item_icon.h"

namespace halcyra {

class Grid;
class Label;
class QuestData;

class UIQuestReward : public Component {
public:
    static inline Ref<UIQuestReward> instance;
    static void Describe(Type<UIQuestReward>& type);

    Shared<QuestData> quest() const { return _quest; }
    // Fills the screen.
    void SetQuest(const Shared<QuestData>& quest);
    void resetInfo();
    void ClickReward();
    // A new level's show would play under the box: while one is on or due the box is put away, and it comes back
    // once the show has ended.
    void StandAsideForALevel();

    Ref<Label> questNameLabel;
    Ref<Label> expLabel;
    Ref<Label> moneyLabel;
    Ref<Grid> ItemIconGrid;
    Ref<Node> effectObj;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnStart() override;
    void OnHide() override;
    void Update() override;

    void ShowItem(UIItemIcon& icon, const std::pair<int, int>& item) const;

    Shared<QuestData> _quest;
    // Gold is paid as money and has no icon.
    RowList<UIItemIcon> itemRows{UI_TYPE::ITEMICON, ItemIconGrid};
};

}  // namespace halcyra
