// The workshop's option change tab: red diamonds draw one chosen sub-option of an item again, or all of them. The
// reel popup plays while the server draws, and the item stays chosen for the next draw.
#pragma once

#include <string>
#include <vector>

#include "ui/screens/blacksmith/status_label.h"
#include "ui/screens/blacksmith/workshop_tab.h"

namespace halcyra {

class ItemData;
class Label;
class UIBlackSmith_PopupOptionEffect;

class UIBlackSmith_OptionChange : public UIBlackSmithTab {
public:
    static inline Ref<UIBlackSmith_OptionChange> instance;

    static void Describe(Type<UIBlackSmith_OptionChange>& type);

    void Open() override;
    void ClickRow(const Ref<UIBlackSmith_Item>& row) override;

    void AddSourceItem(const Ref<UIBlackSmith_Item>& row);
    void Release_SrcItem();
    void OnSelectSlot(Ref<Node> goSlot);
    void OnRequest_OptionChange_Select();
    void OnRequest_OptionChange_All();
    void SendChange_Slot();
    void SendChange_All();
    // The option lines and their ranges, from the record as it stands.
    void _UISourceItemInfo(const ItemData& data);

    // The letter of a grade's range fields; empty for an unknown grade.
    static std::string getSubAttrInfoName(int grade);
    // A sub-option's name with its range at the item's grade, as an option line shows it.
    static std::string OptionName(const ItemData& item, int line);
    static std::string OptionValue(const ItemData& item, int line);

    bool MODE_OPTIONCHANGE() const { return m_IsChange; }
    // Also kept, so that a later switch of type can choose it again.
    void InsideItem(const Shared<ItemData>& data) override;

    Ref<UIBlackSmith_Item> m_uiSource;
    Shared<ItemData> m_source_data;
    int m_nSlotNumber = 0;
    uint64_t m_NeedCost_all = 0;
    uint64_t m_NeedCost_select = 0;

private:
    void OnCreate() override { instance = this; }
    // The grid lists the candidates whether or not an item is chosen.
    bool HasMainItem() const override { return false; }
    bool IsCandidate(const ItemData& item) const override;
    bool IsMaterial(const ItemData&) const override { return false; }
    bool IsPicked(const ItemData& item) const override;
    // Another type lists other items, and lets the chosen one go; the type on show again keeps it.
    void OnTypeTab() override;
    // After a switch of type, the handed-over item is chosen again when that type lists it.
    void OnListLaid() override;
    void _CheckAttribute(const ItemData& data);

    bool m_IsChange = false;
    int shownTab_ = 0;
    // The item that the workshop handed over; it stays while the tab lives.
    Shared<ItemData> handedOver_;
    bool choosesHandedOver_ = false;
    Ref<UIBlackSmith_Item> m_uiClone;
    Ref<Node> goWindow;
    Ref<Node> goDesc;
    Ref<Node> goNextInfo;
    std::vector<Ref<Node>> goAttrSlot;
    std::vector<Ref<Node>> goSpr_Check;
    Ref<Node> tr_src;
    Ref<Node> btn_RemoveSrc;
    Ref<Label> label_src_name;
    std::vector<StatusLabel> StatusLabels;
    Ref<Label> label_need_cost_all;
    Ref<Label> label_need_cost_select;
    Ref<UIBlackSmith_PopupOptionEffect> popupOptionEffect;
};

}  // namespace halcyra
