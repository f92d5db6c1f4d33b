// One owned item in a workshop list, or its copy in a tab's slot. A tap goes to the tab that is shown, which decides
// what it means.
#pragma once

#include "base/checked.h"
#include "engine/scene/component.h"

namespace halcyra {

class ItemData;
class Label;
class Sprite;

class UIBlackSmith_Item : public Component {
public:
    static void Describe(Type<UIBlackSmith_Item>& type);

    void SetItem(const Shared<ItemData>& item_data, bool bUsed);
    // The texts and the grade, from `data` as it now stands.
    void RefresUIInfo();
    // Makes the row a copy in a slot, which taps and change messages pass by.
    void SetRawsItem();

    void SetSelect(bool bValue);
    // A stack of which that many are raised as material reads what is left of it, until the row is cleared or
    // filled anew, or the stack's count changes.
    void SetRaisedCount(int raised);
    void SetCheckColor_Raws();
    void SetCheckColor_Source();
    void Clear();
    bool IsChecked() const;

    void ClickItem();
    void OnRecvChangeItem(int64_t itemuid);

    Shared<ItemData> data;
    bool m_IsUsed = false;
    bool m_IsBaseItem = false;
    bool IsEquiped = false;

private:
    void UIInit();
    void OnDestroy() override;
    void SetCheck(std::string_view sprite, bool showsGlow);

    Ref<Sprite> icon;
    Ref<Sprite> spr_icon_grade;
    Ref<Sprite> spr_icon_gradeBG;
    Ref<Label> level;
    Ref<Label> upgrade;
    Ref<Label> count;
    Ref<Sprite> checkObj;
    Ref<Sprite> spr_icon_haveSkill;
    Ref<Sprite> equip;
    Ref<Sprite> lockicon;
    Ref<Node> vestedicon;
    int raisedCount_ = 0;
    // The stack's count as the stones were raised from it.
    int raisedFrom_ = 0;
};

}  // namespace halcyra
