// The workshop's compose tab: two pieces of equipment at their highest level, of one kind and grade; the main item
// may rise a grade, and a failure costs only the material.
#pragma once

#include <vector>

#include "ui/screens/blacksmith/status_label.h"
#include "ui/screens/blacksmith/workshop_tab.h"

namespace halcyra {

class Sprite;
class Tween;
class UIItemIcon;
class UIPopupBase;

class UIBlackSmith_Compose : public UIBlackSmithTab {
public:
    // Set in OnCreate, so it is null until the tab has been created.
    static inline Ref<UIBlackSmith_Compose> instance;

    static void Describe(Type<UIBlackSmith_Compose>& type);

    void UIInit() override;
    void Open() override;
    void ClickRow(const Ref<UIBlackSmith_Item>& row) override;

    // Passes an item to the base tab's InsideItem under this tab's own name.
    void InsideItemCompose(const Shared<ItemData>& data) { InsideItem(data); }
    void AddSourceItem(const Ref<UIBlackSmith_Item>& row);
    void AddResourceItem(const Ref<UIBlackSmith_Item>& row);
    void RemoveResourceItem();
    void Release_SrcItem();
    void OnRequest_Compose();
    // Both answers end in ShowResult and differ only in the outcome they pass; slot_number is not
    // used.
    void ComposeOK(int64_t itemUID, uint8_t slot_number);
    void ComposeFail(int64_t itemUID, uint8_t slot_number);

    // True from the moment a main item goes in until Release_SrcItem; it decides what a tap on a
    // row means.
    bool MODE_COMPOSE = false;
    // Null exactly when MODE_COMPOSE is false: AddSourceItem and Release_SrcItem change the two
    // together.
    Shared<ItemData> m_source_data;
    // The one chosen material. It is set only after a main item and never outlives it.
    Shared<ItemData> m_raw_data;
    // Gold for the current main item's grade and type; 0 with no main item or no table row.
    int m_NeedCost = 0;

private:
    void OnCreate() override { instance = this; }
    bool HasMainItem() const override { return MODE_COMPOSE; }
    bool IsCandidate(const ItemData& item) const override;
    bool IsMaterial(const ItemData& item) const override;
    // Compares UIDs rather than pointers, so another record object of the same item still counts
    // as picked.
    bool IsPicked(const ItemData& item) const override { return m_raw_data && m_raw_data->itemUID == item.itemUID; }
    // Reads m_source_data without a test, so call it only while a main item is in.
    void ShowGrades(bool hasMaterial);
    // Unlocks the workshop and empties both slots even if the item is no longer in the player's
    // list.
    void ShowResult(int64_t itemUID, bool isSuccess);

    // Its DisableHandler is hooked in UIInit, so it must be bound before that runs.
    Ref<UIPopupBase> goResult;
    Ref<Node> goDesc;
    Ref<Node> goDescNextInfo;
    Ref<Node> tr_src;
    Ref<Node> btn_RemoveSrc;
    Ref<Label> label_src_name;
    Ref<Node> tr_raw;
    Ref<Node> btn_RemoveRaws;
    Ref<Label> label_raw_name;
    Ref<Label> label_result_count_before;
    Ref<Label> label_result_count_next;
    Ref<Sprite> m_sprGrade;
    Ref<Sprite> m_sprGradeBG;
    Ref<Label> composeProbLabel;
    Ref<Label> label_need_cost;
    Ref<UIItemIcon> ResultItemIcon;
    Ref<Label> label_result_state;
    Ref<Label> label_result_name;
    Ref<Sprite> spr_result_current_itemGrade;
    Ref<Sprite> spr_result_next_itemGrade;
    std::vector<Ref<Label>> label_result_stat_title;
    std::vector<Ref<Label>> label_result_stat_value;
    // Drawn pairwise with StatusLabel's name and value, one entry for each option line of the
    // result.
    std::vector<StatusLabel> StatusLabels;
    std::vector<Ref<Node>> arrResultSuccedEffect;
    Ref<Tween> resultTweenScale;
};

}  // namespace halcyra
