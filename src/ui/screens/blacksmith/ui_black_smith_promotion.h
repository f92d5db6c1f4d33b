// The workshop's promotion tab: an item at its highest level rises to the next grade for grade-up stones of its
// family, by the stack, and gold.
#pragma once

#include <vector>

#include "ui/screens/blacksmith/status_label.h"
#include "ui/screens/blacksmith/workshop_tab.h"

namespace halcyra {

class ItemData;
class Label;
class Sprite;
class Tween;
class UIItemIcon;
class UIPopupBase;

class UIBlackSmith_Promotion : public UIBlackSmithTab {
public:
    static inline Ref<UIBlackSmith_Promotion> instance;

    static void Describe(Type<UIBlackSmith_Promotion>& type);

    void UIInit() override;
    void Open() override;
    void ClickRow(const Ref<UIBlackSmith_Item>& row) override;

    void AddSourceItem(const Ref<UIBlackSmith_Item>& row);
    void AddResourceItem(const Ref<UIBlackSmith_Item>& row);
    void RemoveResourceItem();
    void Release_RawItem();
    void Release_SrcItem();
    void OnPromotion_Request();
    void PromotionOK(int next_item_index, int64_t itemIID);
    void OnCloseResult();

    bool MODE_PROMOTION() const { return m_bIsPromotion; }

    // The copy in the main slot, whose record is the bag's own.
    Ref<UIBlackSmith_Item> m_uiSource;
    int m_NeedCost = 0;
    int m_nNeedStoneCount = 0;
    // Copies of the picked stacks, in the order of picking, and what the request takes of them.
    ItemList temp_list_stone;
    ItemList list_stone;
    bool m_bDontHave = false;

private:
    void OnCreate() override { instance = this; }
    bool HasMainItem() const override { return m_bIsPromotion; }
    bool IsCandidate(const ItemData& item) const override;
    bool IsMaterial(const ItemData& item) const override;
    bool IsPicked(const ItemData& item) const override;
    void OnMaterialsChanged() override { ShowStoneCount(); }
    // The picked stones that the bag holds against the need.
    void ShowStoneCount();
    void CheckStoneCount();
    void UIResultInfo(int64_t itemIID);
    // The lines of a piece's stats, and the column that holds them under their headings.
    struct InfoLabels {
        const Ref<Node>& column;
        const std::vector<Ref<Label>>& titles;
        const std::vector<Ref<Label>>& values;
        const std::vector<StatusLabel>& options;
    };
    static void ShowItemInfo(const ItemData& item, const InfoLabels& labels);

    bool m_bIsPromotion = false;
    Shared<ItemData> m_source_data;
    Ref<Node> goWindow;
    Ref<Node> goDescPromotion;
    Ref<Node> goNextItemInfo;
    Ref<Node> tr_src;
    Ref<Node> btn_RemoveSrc;
    Ref<Label> label_src_name;
    Ref<Node> tr_raw;
    Ref<Node> btn_RemoveRaws;
    Ref<Label> label_raws_count;
    Ref<Label> label_need_cost;
    std::vector<Ref<Label>> label_stat_title;
    std::vector<Ref<Label>> label_stat_value;
    std::vector<StatusLabel> StatusLabels;
    Ref<UIPopupBase> goResult;
    Ref<UIItemIcon> ResultItemIcon;
    Ref<Label> label_result_name;
    Ref<Sprite> spr_before_grade;
    Ref<Sprite> spr_next_grade;
    std::vector<Ref<Label>> label_result_stat_title;
    std::vector<Ref<Label>> label_result_stat_value;
    std::vector<StatusLabel> ResultStatusLabels;
    Ref<Tween> resultTweenScale;
};

}  // namespace halcyra
