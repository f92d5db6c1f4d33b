// The workshop's decomposition tab: up to twenty pieces of legendary and heroic equipment of one kind, ticked into a
// send list, broken down for shards in one request.
#pragma once

#include "ui/screens/blacksmith/workshop_tab.h"

namespace halcyra {

class Label;
class ScrollView;

class UIBlackSmith_Decomposition : public UIBlackSmithTab {
public:
    static inline Ref<UIBlackSmith_Decomposition> instance;
    static constexpr int maxCount = 20;

    static void Describe(Type<UIBlackSmith_Decomposition>& type);

    void Open() override;
    void ClickRow(const Ref<UIBlackSmith_Item>& row) override { AddSourceItem(row); }
    // The tab on show again changes nothing, so the ticks stay.
    void ClickTab(const std::string& name) override;

    // Ticks the row's item into the send list, or out of it.
    void AddSourceItem(const Ref<UIBlackSmith_Item>& item);
    void RequestDecomposition();
    void ClearSendList();
    void RefreshCurItemList(int64_t itemuid);

    int cost = 0;
    int legendMinCount = 0;
    int legendMaxCount = 0;
    int heroMinCount = 0;
    int heroMaxCount = 0;
    float cooltime = 0;

private:
    void OnCreate() override { instance = this; }
    void Update() override;
    void OnTypeTab() override { ClearSendList(); }
    bool HasMainItem() const override { return false; }
    bool IsCandidate(const ItemData& item) const override;
    bool IsMaterial(const ItemData&) const override { return false; }
    void Recount();

    Ref<Grid> sendRoot;
    Ref<ScrollView> sendScrollView;
    Ref<Label> costLabel;
    Ref<Label> countLabel;
    RowList<UIBlackSmith_Item> sendItemList{UI_TYPE::BLACKSMITH_ITEM, sendRoot};
};

}  // namespace halcyra
