// The workshop's signature skill-up tab: one stone and gold for one try at raising an item's signature skill a level.
// A failure raises the item's bonus rate instead; the item stays chosen for the next try.
#pragma once

#include "ui/screens/blacksmith/workshop_tab.h"

namespace halcyra {

class ItemData;
class Label;
class Sprite;
class Tween;
class UIPopupBase;

class UIBlackSmith_SkillUp : public UIBlackSmithTab {
public:
    static inline Ref<UIBlackSmith_SkillUp> instance;
    // Between two requests.
    static constexpr float kRequestDelaySeconds = 1.0f;

    static void Describe(Type<UIBlackSmith_SkillUp>& type);

    void UIInit() override;
    void Open() override;
    void ClickRow(const Ref<UIBlackSmith_Item>& row) override;
    void Update() override;

    void AddSourceItem(const Ref<UIBlackSmith_Item>& row);
    void AddResourceItem(const Ref<UIBlackSmith_Item>& row);
    void RemoveResourceItem();
    void Release_SrcItem();
    void SkillUp_Request();
    void SkillUpOK(int64_t itemUID, int skill_Level, int skill_level_before, int Skill_bonus);
    void OnCloseResult();

    bool MODE_SKILLUP() const { return m_bIsSkillUp; }

    Ref<UIBlackSmith_Item> m_uiSource;
    Ref<UIBlackSmith_Item> m_uiCloneSource;
    Shared<ItemData> m_rawdata;
    float requestDelaytime = 0;
    int m_nBonusRate = 0;
    bool isLvelupMax = false;

private:
    void OnCreate() override { instance = this; }
    bool HasMainItem() const override { return m_bIsSkillUp; }
    bool IsCandidate(const ItemData& item) const override;
    bool IsMaterial(const ItemData& item) const override;
    bool IsPicked(const ItemData& item) const override;
    Shared<ItemData> MainItem() const;
    // False, and the tab starts over, when the item's skill is not in the table.
    bool CheckSkillInfo();
    void ShowSkillIcon(const std::string& iconName);
    void ShowFailure(int bonus);
    void ShowSuccess(int bonus);

    bool m_bIsSkillUp = false;
    Ref<Node> goWindow;
    Ref<Node> goDescSkillUp;
    Ref<Node> goNextInfo;
    Ref<Node> tr_src;
    Ref<Node> btn_RemoveSrc;
    Ref<Label> label_src_name;
    Ref<Node> tr_raw;
    Ref<Node> btn_RemoveRaws;
    Ref<Label> label_raws_count;
    Ref<Label> label_need_cost;
    Ref<Label> label_rate;
    Ref<Label> label_bonus_point;
    Ref<Label> label_skill_name01;
    Ref<Label> label_skill_desc01;
    Ref<Label> label_skill_name02;
    Ref<Label> label_skill_desc02;
    Ref<UIPopupBase> goResult;
    Ref<Tween> resultTweenScale;
    Ref<Label> label_result_state;
    Ref<Sprite> spr_next_item;
    Ref<Sprite> spr_next_itemBG;
    Ref<Node> goParticle;
    Ref<Node> SuccessObj;
    Ref<Node> FailObj;
    Ref<Node> spr_success_arrow;
    Ref<Node> spr_fail_arrow;
    Ref<Label> label_result_name_before;
    Ref<Label> label_result_name_next;
    Ref<Label> label_result_desc_before;
    Ref<Label> label_result_desc_next;
    Ref<Label> label_result_fail_title;
    Ref<Label> label_result_bonus_rateBefore;
    Ref<Label> label_result_bunus_rateNext;
};

}  // namespace halcyra
