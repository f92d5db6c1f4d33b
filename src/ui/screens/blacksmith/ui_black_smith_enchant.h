// The workshop's enchant tab: one piece of equipment, stacks of the scrolls that fit it and, at will, protection
// stones; the preview of the cost, the rate and the next level's stats; the request, its direction and its result.
#pragma once

#include <vector>

#include "ui/screens/blacksmith/workshop_tab.h"

namespace halcyra {

class Label;
class Sprite;
class Tween;
class UIItemIcon;
class UIPopupBase;

class UIBlackSmith_Enchant : public UIBlackSmithTab {
public:
    static inline Ref<UIBlackSmith_Enchant> instance;

    static void Describe(Type<UIBlackSmith_Enchant>& type);

    void UIInit() override;
    void Open() override;
    void OnClose() override;
    void ClickRow(const Ref<UIBlackSmith_Item>& row) override;

    void InsideItemEnchant(const Shared<ItemData>& data) { InsideItem(data); }
    void AddSourceItem(const Ref<UIBlackSmith_Item>& row);
    void AddResourceItem(const Ref<UIBlackSmith_Item>& row);
    void RemoveResourceItem();
    void Release_RawItem();
    void Release_SrcItem();
    void OnCheckMaprh();
    void OnEnchant_Request();
    void EnchantOK(uint8_t before, uint8_t enchantLevel);
    bool GiveUpRequest() override;
    void OnCloseResult();

    bool MODE_ENCHANT() const { return m_IsEnchant; }

    // The copy of the main item in its slot; null while none is chosen.
    Ref<UIBlackSmith_Item> m_uiSource;
    bool IsUseMaprh = false;
    int nNeedCost = 0;
    int m_nNeedScrollCount = 0;
    int m_nScrollListCount = 0;
    int m_NeedSaveStoneCount = 0;
    int m_TotalSaveStoneCount = 0;
    ItemList temp_list_scroll;
    ItemList list_scroll;
    ItemList list_maprh;

private:
    void OnCreate() override { instance = this; }
    bool HasMainItem() const override { return m_IsEnchant; }
    bool IsCandidate(const ItemData& item) const override;
    bool IsMaterial(const ItemData& item) const override;
    bool IsPicked(const ItemData& item) const override;
    void OnMaterialsChanged() override;

    Shared<ItemData> MainItem() const;
    void UpdateSaveStone();
    // The picked scrolls that the bag holds against the need.
    void ShowScrollCount();
    void _UIUpdateItemStat();
    bool _CheckScrollCount();
    bool _AddSaveStone();
    void OpenResult(const ItemData& item, uint8_t before, uint8_t after);

    bool m_IsEnchant = false;
    Ref<UIBlackSmith_Item> m_uiRawItem;
    // The main item of the request in flight: the result reads it even if the main item was let go meanwhile.
    Shared<ItemData> requested_;

    Ref<Node> goWindow;
    Ref<Node> goDesc;
    Ref<Node> goNextInfo;
    Ref<UIPopupBase> goResult;
    Ref<Node> tr_src;
    Ref<Node> btn_RemoveSrc;
    Ref<Label> label_src_name;
    Ref<Node> tr_raw;
    Ref<Node> btn_RemoveRaws;
    Ref<Label> label_scroll_count;
    Ref<Label> label_enchant_rate;
    Ref<Label> label_need_cost;
    Ref<Label> label_saveitem_count;
    Ref<Node> spr_icon_check_maprh;
    std::vector<Ref<Label>> label_stat_title;
    std::vector<Ref<Label>> label_stat_value;
    std::vector<Ref<Label>> label_next_value;
    Ref<UIItemIcon> ResultItemIcon;
    Ref<Label> label_result_name;
    // The failure's own line, under the icon.
    Ref<Label> label_result_itemName;
    Ref<Label> label_result_state;
    Ref<Label> label_before_EnchantLv;
    Ref<Label> label_current_EnchantLv;
    std::vector<Ref<Sprite>> spr_result_status;
    std::vector<Ref<Label>> label_result_stat_title;
    std::vector<Ref<Label>> label_result_stat_value;
    std::vector<Ref<Label>> label_result_next_value;
    Ref<Node> goParticle;
    Ref<Node> SuccessObj;
    Ref<Node> FailObj;
    Ref<Tween> resultTweenScale;
};

}  // namespace halcyra
