// The workshop's level-up tab: one piece of equipment and up to ten materials (equipment of its kind, or counted
// float stones), the preview of the level they reach, the request, the tab's own effect and the result.
#pragma once

#include <vector>

#include "ui/screens/blacksmith/workshop_tab.h"

namespace halcyra {

class Input;
class Label;
class ParticleEmitter;
class Slider;
class Sprite;
class Tween;
class Widget;
class UIItemIcon;
class UIPopupBase;

class UIBlackSmith_Levelup : public UIBlackSmithTab {
public:
    static inline Ref<UIBlackSmith_Levelup> instance;
    static constexpr int kMostMaterials = 10;

    static void Describe(Type<UIBlackSmith_Levelup>& type);

    void UIInit() override;
    void Open() override;
    void ClickRow(const Ref<UIBlackSmith_Item>& row) override;
    // The materials are let go first: the new order has no marks.
    void ClickSort() override;

    void InsideItemLevelUp(const Shared<ItemData>& data) { InsideItem(data); }
    void AddSourceItem(const Ref<UIBlackSmith_Item>& row);
    void AddResourceItem(const Ref<UIBlackSmith_Item>& row);
    void RemoveResourceItem(const Ref<UIBlackSmith_Item>& row);
    void Release_AllRawItems();
    void Release_SrcItem();
    void OnLevelUpClick();
    void RecvData(int64_t id, uint8_t level, int exp);
    bool GiveUpRequest() override;
    void OnCloseResult();

    // The stone count popup and the pick by grade.
    void OpenPopupCount(const Ref<UIBlackSmith_Item>& row);
    void RemoveAllStone(const Ref<UIBlackSmith_Item>& row);
    void ChangeStoneInput();
    void ChangeStoneValue(float value);
    void ClickCountBtn(const std::string& name);
    void Confirm_StoneCount();
    void Cancel_PopupCount();
    void openBundlePopup();
    void BundleSelect(const std::vector<int>& gradeList);
    // The listed material that a pick of this grade takes first: an unpicked piece of equipment of that grade with
    // neither levels nor enchant. None while no main item is chosen, or when no such piece is listed.
    Ref<UIBlackSmith_Item> FreshMaterialRow(int grade) const;

    bool MODE_LEVELUP = false;
    ItemList list_backup;
    int m_nLevel = 0;
    int m_EtcExp = 0;
    float m_fRemain = 0;
    int nTotalCost = 0;
    int m_nMaxCount = 0;
    int m_nStoneCount = 0;
    bool isPlayEffectAnim = false;

private:
    void OnCreate() override { instance = this; }
    bool HasMainItem() const override { return MODE_LEVELUP; }
    bool IsCandidate(const ItemData& item) const override;
    bool IsMaterial(const ItemData& item) const override;
    bool IsPicked(const ItemData& item) const override;
    void OnListLaid() override { UpdateInvenCount(); }

    Shared<ItemData> MainItem() const;
    int LevelCap() const;
    std::vector<int> ReadExpTable() const;
    void CalculateValue();
    // The labels that follow every change of the materials.
    void RefreshPreview();
    void _UILastItem();
    void UpdateInvenCount();
    Routine StartEffect();
    void LevelUpOK();
    void OpenResult(const ItemData& item, int beforeLevel, int nextLevel);
    void FitResult();
    void AddResourceStone();

    Ref<UIBlackSmith_Item> m_uiCloneSource;
    Ref<UIBlackSmith_Item> ui_stoneItem;
    // The main item of the request in flight, kept until its result.
    Shared<ItemData> requested_;
    int beforeLevel = 0;
    int64_t itemIID = 0;
    uint8_t level = 0;
    int exp = 0;

    Ref<Node> goWindow;
    Ref<Node> goDesc;
    Ref<Node> goNextInfo;
    Ref<UIPopupBase> goResult;
    Ref<Node> tr_src;
    Ref<Node> btn_RemoveSrc;
    Ref<Label> label_src_name;
    Ref<Node> tr_raw;
    Ref<Node> btn_RemoveRaws;
    Ref<Label> label_level;
    Ref<Sprite> Value_Gauge;
    Ref<Label> label_rawsCount;
    Ref<Label> label_need_cost;
    Ref<Label> label_inven_count;
    std::vector<Ref<Label>> label_item_grade;
    std::vector<Ref<Label>> label_stat_title;
    std::vector<Ref<Label>> label_stat_value;
    std::vector<Ref<Label>> label_next_value;
    Ref<UIItemIcon> ResultIemIcon;
    Ref<Label> label_result_name;
    Ref<Label> label_result_before_level;
    Ref<Label> label_result_next_level;
    std::vector<Ref<Label>> label_result_stat_title;
    std::vector<Ref<Label>> label_result_value;
    std::vector<Ref<Label>> label_result_next_value;
    Ref<Tween> resultTweenScale;
    Ref<Node> effectAnim;
    Ref<ParticleEmitter> endParticle;
    Ref<Widget> levelupBtnCollider;
    Ref<Widget> bundleBtnCollier;
    Ref<UIPopupBase> goPopup_count;
    Ref<Label> label_count;
    Ref<Label> label_maxCount;
    Ref<Slider> _uiSlider;
    Ref<Input> input_count;
    Ref<Node> bundlePopupObj;
};

}  // namespace halcyra
