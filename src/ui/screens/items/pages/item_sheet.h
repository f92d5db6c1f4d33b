// The facts of one item, as the detail pages and the item popup all show them.
#pragma once

#include <array>

#include "data/records/item_data.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;
class Sprite;
class UIItemIcon;

// A stat's name, and a value of it in the stat's own format.
std::string StatName(const MainStat& stat);
std::string StatText(const MainStat& stat, int value);

// The template "UI/Items/ItemSheet" binds these fields.
class ItemSheet : public TouchEffects<> {
public:
    static void Describe(Type<ItemSheet>& type);

    void OpenSignatureSkillInfo();
    void CloseSkillInfo();

    Shared<ItemData> data;

protected:
    enum class Bonuses { Summed, Itemised };

    // Takes the item, and shows all but its name, level, battle point and options.
    void ShowItem(const Shared<ItemData>& item, Bonuses bonuses);
    void ShowLevel(int level);
    // A value of -1 stands for an option that is still to be drawn.
    void ShowOptions(const decltype(ItemData::options)& options);
    // The height in the world of the foot of the lowest fact shown: the picture, a line of stats or options, the
    // signature skill or the end of the explanation.
    float LowestShownY() const;

    Ref<Label> itemName;
    Ref<Label> label_item_battlepoint;

private:
    void ShowIcon();
    void ShowExplanation();
    void ShowMainStats(Bonuses bonuses);
    void ShowSignatureSkill();

    Ref<Node> iconSlot;
    Ref<UIItemIcon> ItemIcon;
    Ref<Label> label_item_type;
    Ref<Label> label_equip_job;
    Ref<Label> label_item_level;
    Ref<Label> label_item_grade;  // the enchant level
    std::array<Ref<Label>, 3> label_attr_type;
    std::array<Ref<Label>, 3> label_attr_value;
    std::array<Ref<Label>, 5> label_opTitle;
    std::array<Ref<Label>, 5> label_op;
    Ref<Sprite> SignatureSkillIcon;
    Ref<Label> SignatureSkillNameLabel;
    Ref<Label> SignatureSkillLevelLabel;
    Ref<Node> signatureSkillUP_Btn;
    Ref<Node> signatureInfoUI;
    Ref<Label> toolTipLabel;
    Ref<Node> devineObj;
    Ref<Node> belowStats;  // the divider and all under it
    Ref<Label> vestedLabel;
};

}  // namespace halcyra
