// The button of one weapon in the class-tree view.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class UIClassTreeItem : public Component {
public:
    static void Describe(Type<UIClassTreeItem>& type);

    int index() const { return index_; }
    void SetItem(int itemIndex);
    void SetSelect(bool isSelected) { selectObj->SetActive(isSelected); }

private:
    void ClickItem() const;

    Ref<Node> selectObj;
    int index_ = 0;
};

}  // namespace halcyra
