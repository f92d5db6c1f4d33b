// The workshop's tab that releases an item's binding: a bound item, release scrolls by the stack, and gold.
#pragma once

#include "ui/screens/blacksmith/workshop_tab.h"

namespace halcyra {

class ItemData;
class Label;
class UIItemIcon;

class UIBlackSmith_Vested : public UIBlackSmithTab {
public:
    static inline Ref<UIBlackSmith_Vested> instance;

    static void Describe(Type<UIBlackSmith_Vested>& type);

    void Open() override;
    void ClickRow(const Ref<UIBlackSmith_Item>& row) override;

    void AddSourceItem(const Ref<UIBlackSmith_Item>& row);
    void AddResourceItem(const Ref<UIBlackSmith_Item>& row);
    void RemoveResourceItem();
    void Release_SrcItem();
    void VestedRelease_Request();
    // The answer for an item that is still in the bag.
    void OpenResult(const Shared<ItemData>& data);
    void CloseResult();

    Ref<UIBlackSmith_Item> m_uiSource;
    int m_nNeedScrollCount = 0;
    int nNeedCost = 0;
    // Copies of the picked stacks, in the order of picking, and what the request takes of them.
    ItemList temp_list_scroll;
    ItemList list_scroll;

private:
    void OnCreate() override { instance = this; }
    bool HasMainItem() const override { return static_cast<bool>(m_uiSource); }
    bool IsCandidate(const ItemData& item) const override;
    bool IsMaterial(const ItemData& item) const override;
    bool IsPicked(const ItemData& item) const override;
    bool _CheckScrollCount();
    int PickedTotal() const;
    void OnMaterialsChanged() override { ShowScrollCount(); }
    // The picked scrolls that the bag holds against the need.
    void ShowScrollCount();

    Ref<Node> goDesc;
    Ref<Node> goNextInfo;
    Ref<Node> tr_src;
    Ref<Node> btn_RemoveSrc;
    Ref<Label> label_src_name;
    Ref<Node> tr_raw;
    Ref<Node> btn_RemoveRaws;
    Ref<Label> label_scroll_count;
    Ref<Label> label_need_cost;
    Ref<Node> resultWindow;
    Ref<UIItemIcon> resulticon;
    Ref<Label> resultitemName;
};

}  // namespace halcyra
