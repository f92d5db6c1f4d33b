// The workshop's transcend tab: an item at its highest level and of the highest grade raises its level cap, with a
// transcend stone up to a count, and beyond it with a copy of itself and an upper stone.
#pragma once

#include <optional>
#include <vector>

#include "ui/screens/blacksmith/workshop_tab.h"

namespace halcyra {

class ItemData;
class Label;
class Tween;
class UIItemIcon;
class UIPopupBase;

class UIBlackSmith_Transcend : public UIBlackSmithTab {
public:
    static inline Ref<UIBlackSmith_Transcend> instance;
    static constexpr int upperStoneIndex = 13051;

    static void Describe(Type<UIBlackSmith_Transcend>& type);

    void UIInit() override;
    void Open() override;
    void ClickRow(const Ref<UIBlackSmith_Item>& row) override;

    void AddSourceItem(const Ref<UIBlackSmith_Item>& row);
    void AddResourceItem(const Ref<UIBlackSmith_Item>& row);
    void RemoveResourceItem();
    void Release_SrcItem();
    void OnRequest_Transcend();
    void TranscendOK(int64_t itemUID, int next_trans_level, int before_trans_level);
    void OnCloseResult();

    bool MODE_TRANSCEND() const { return m_bIsTranscend; }

    Ref<UIBlackSmith_Item> m_uiSource;
    Shared<ItemData> m_source_data;
    Shared<ItemData> m_raw_data;
    int nNeedCost = 0;
    int upperProb = 0;
    int upperStoneTotalCount = 0;

private:
    void OnCreate() override { instance = this; }
    bool HasMainItem() const override { return m_bIsTranscend; }
    bool IsCandidate(const ItemData& item) const override;
    bool IsMaterial(const ItemData& item) const override;
    // Only the copies of an upper transcend are sorted; the candidates and the stones keep the bag's order.
    bool IsSorted(bool isMaterial) const override { return isMaterial && IsUpper(); }
    bool IsPicked(const ItemData& item) const override;
    // Whether the chosen item's next transcend is an upper one.
    bool IsUpper() const;
    Shared<ItemData> UpperStone();
    void UIResultInfo(int next, int before, int64_t itemUID);
    void PlaceNextInfo();

    bool m_bIsTranscend = false;
    Shared<ItemData> upperStoneData;
    Ref<Node> goWindow;
    Ref<Node> goDesc;
    Ref<Node> goDescNextInfo;
    Ref<Node> tr_src;
    Ref<Node> btn_RemoveSrc;
    Ref<Label> label_src_name;
    Ref<Node> tr_raw;
    Ref<Node> btn_RemoveRaws;
    Ref<Label> label_raws_count;
    Ref<Label> label_rate;
    Ref<Label> label_need_cost;
    Ref<Label> label_before_level;
    Ref<Label> label_next_level;
    Ref<Node> upperStoneIcon;
    Ref<Label> upperStoneCountLabel;
    Ref<UIPopupBase> goResult;
    Ref<Tween> resultTweenScale;
    Ref<Label> label_result_state;
    Ref<Label> label_result_name;
    Ref<Label> label_result_before_level;
    Ref<Label> label_result_next_level;
    Ref<UIItemIcon> ResultItemIcon;
    Ref<Node> goEffect;
    Ref<Node> SuccessObj;
    Ref<Node> FailObj;
    std::optional<float> nextInfoMiddle_;
};

}  // namespace halcyra
