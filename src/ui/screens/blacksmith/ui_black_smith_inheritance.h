// The workshop's inheritance tab: a main item takes over the level and the enchant of a further worked material of
// its own class, kind and slot, for inheritance scrolls and gold.
#pragma once

#include <vector>

#include "ui/screens/blacksmith/status_label.h"
#include "ui/screens/blacksmith/workshop_tab.h"

namespace halcyra {

class UIItemIcon;
class UIPopupBase;

class UIBlackSmith_Inheritance : public UIBlackSmithTab {
public:
    static inline Ref<UIBlackSmith_Inheritance> instance;

    static void Describe(Type<UIBlackSmith_Inheritance>& type);

    void UIInit() override;
    void Open() override;
    void OnClose() override;
    void ClickRow(const Ref<UIBlackSmith_Item>& row) override;

    void AddSourceItem(const Ref<UIBlackSmith_Item>& row);
    void AddResourceItem(const Ref<UIBlackSmith_Item>& row);
    void RemoveResourceItem();
    void Release_SrcItem();
    void ClickInheritance();
    void RequestInheritance();
    void OpenResult(int64_t itemuid);
    void CloseResult();

    bool MODE_INHERITANCE() const { return m_bIsInheritance; }

    Ref<UIBlackSmith_Item> m_uiSource;
    Shared<ItemData> m_source_data;
    Shared<ItemData> m_raw_data;
    ItemList scrollDataList;
    ItemList tempScrollList;
    int costScrollCount = 0;
    int costGold = 0;

private:
    void OnCreate() override;
    bool HasMainItem() const override { return m_bIsInheritance; }
    bool IsCandidate(const ItemData& item) const override;
    bool IsMaterial(const ItemData& item) const override;
    void RefreshScrollData();

    bool m_bIsInheritance = false;
    Ref<Node> goWindow;
    Ref<Node> goDesc;
    Ref<Node> goDescNextInfo;
    Ref<Node> tr_src;
    Ref<Node> btn_RemoveSrc;
    Ref<Label> label_src_name;
    Ref<Node> tr_raw;
    Ref<Node> btn_RemoveRaws;
    Ref<Label> label_raws_count;
    Ref<Node> scrolliconObj;
    Ref<Label> scrollCountLabel;
    Ref<Label> costGoldLabel;
    // What the main item has and what it would take over: its level and its enchant level.
    Ref<Label> levelChangeLabel;
    Ref<Label> enchantChangeLabel;
    Ref<UIItemIcon> priviewitemicon;
    Ref<Label> infotextLabel;
    Ref<UIPopupBase> goResult;
    Ref<UIItemIcon> resulticon;
    Ref<Label> resultItemLabel;
    std::vector<StatusLabel> resultStatLabels;
    Ref<Node> blocObj;
};

}  // namespace halcyra
