// The item slot that many screens show an item in: its icon, grade, level, enchant, count and marks.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class ItemData;
class Label;
class Sprite;
namespace TXGameTable {
struct XML_Item;
}

class UIPopupItemIcon : public Component {
public:
    static void Describe(Type<UIPopupItemIcon>& type);

    // A slot from the pool, the last child of `parent`, showing `itemCount` of the item. None when the pool has no
    // slot.
    static Ref<UIPopupItemIcon> OpenUnder(const Ref<Node>& parent, int itemIndex, int itemCount);

    void SetIcon(const Shared<ItemData>& data);
    void SetIcon(int itemIndex);
    void SetIcon(const TXGameTable::XML_Item& tableData);
    // Opens the item's information.
    void ClickIcon();

    Ref<Sprite> icon;
    Ref<Label> level;
    Ref<Sprite> grade;
    Ref<Sprite> gradeBg;
    Ref<Label> enchant;
    Ref<Label> count;
    Ref<Sprite> SkillHaveSpr;
    Ref<Node> vestedIcon;
    Ref<Sprite> epicBg;
    // The item's name beneath the icon, hidden unless a screen shows it.
    Ref<Label> nameLabel;
    Shared<ItemData> itemData;

private:
    void ShowNumbers(const ItemData& item);
    void ShowMarks(const ItemData& item);
};

}  // namespace halcyra
