// The workshop's sort popup: one of six keys and a direction for the list that the shown tab hands it.
#pragma once

#include <vector>

#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;
class Sprite;
class Toggle;

class UIBlackSmith_Sort : public Component {
public:
    static void Describe(Type<UIBlackSmith_Sort>& type);

    // Kept over a copy of the list, with the key of the last sort and a falling direction.
    void Open(const std::vector<Shared<ItemData>>& list);
    void OnClickAsce();
    void OnClickDesc();
    void ClickSortTab(Ref<Node> goSelect);
    // Sorts the copy and hands it to the shown tab.
    void ClickClose();
    // Sorts the list itself by the first key.
    void BaseSorting(std::vector<Shared<ItemData>>& list) const;

    std::vector<Shared<ItemData>> m_list;
    int m_nSortType = 0;
    int m_nAscendingType = 0;

private:
    void OnShow() override;
    void Sort(std::vector<Shared<ItemData>>& list, int sortType) const;

    std::vector<Ref<Toggle>> tabArr;
    Ref<Sprite> uiSprietAsc;
    Ref<Sprite> uiSprietDesc;
};

}  // namespace halcyra
