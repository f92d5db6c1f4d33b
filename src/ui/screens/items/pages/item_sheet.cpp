/*
 * Draws the parts that item pages share: icon, type, class, main stats, options, signature skill
 * and explanation. ShowItem stores the item and draws most of it, while ShowLevel and ShowOptions
 * are left for the page to call afterwards with the values it wants shown. Empty parts are hidden
 * or blanked, and LowestShownY goes by those same signs to find where the content ends. The order
 * is therefore ShowItem, then the rest, then the measuring.
 */
#include "ui/screens/items/pages/item_sheet.h"

#include <algorithm>
#include <limits>

#include "data/tables/game_tables.h"
#include "data/tables/skill_table.h"
#include "data/util/attributes.h"
#include "data/util/display_names.h"
#include "data/util/item_kinds.h"
#include "data/util/item_rules.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "ui/screens/items/item_picture.h"
#include "ui/screens/items/pages/ui_inventory_signature_skill_info.h"
#include "ui/screens/items/ui_item_icon.h"
#include "ui/shell/ui_object_pool.h"

namespace halcyra {
namespace {

// A costume's explanation stands below its stats; other items that have one have no stats.
constexpr float kExplanationHeight = 117;
constexpr float kCostumeExplanationHeight = -56;
// The value of an option that is shown as "?", in contrast to 0, which leaves its line blank.
constexpr int kUndrawnOption = -1;

std::string AttributeValueText(int code, int value) {
    return CommonUtil::ConvertValueStringFormat(value, CommonUtil::GetAttributeTextFormatType(code));
}

}  // namespace

// A stat's key is first turned into an attribute code, so main stats and options share one set of
// names and formats.
std::string StatName(const MainStat& stat) {
    return CommonUtil::GetAttributeText(CommonUtil::GetAttributeTextIndex(stat.key));
}

std::string StatText(const MainStat& stat, int value) {
    return AttributeValueText(CommonUtil::GetAttributeTextIndex(stat.key), value);
}

void ItemSheet::Describe(Type<ItemSheet>& type) {
    type.Base<TouchEffects<>>();
    type.Field("iconSlot", &ItemSheet::iconSlot);
    // A template may lack the fields marked Optional, so the code tests each of them before use. A
    // field that becomes Optional needs such a test too.
    type.Field("ItemIcon", &ItemSheet::ItemIcon).Optional();
    type.Field("itemName", &ItemSheet::itemName);
    type.Field("label_item_type", &ItemSheet::label_item_type);
    type.Field("label_equip_job", &ItemSheet::label_equip_job);
    type.Field("label_item_level", &ItemSheet::label_item_level);
    type.Field("label_item_grade", &ItemSheet::label_item_grade);
    type.Field("label_item_battlepoint", &ItemSheet::label_item_battlepoint);
    type.Numbered("label_attr_type{0:D2}", &ItemSheet::label_attr_type, 1);
    type.Numbered("label_attr_value{0:D2}", &ItemSheet::label_attr_value, 1);
    type.Numbered("label_opTitle{0:D2}", &ItemSheet::label_opTitle, 1);
    type.Numbered("label_op{0:D2}", &ItemSheet::label_op, 1);
    type.Field("SignatureSkillIcon", &ItemSheet::SignatureSkillIcon);
    type.Field("SignatureSkillNameLabel", &ItemSheet::SignatureSkillNameLabel);
    type.Field("SignatureSkillLevelLabel", &ItemSheet::SignatureSkillLevelLabel);
    type.Field("signatureSkillUP_Btn", &ItemSheet::signatureSkillUP_Btn);
    type.Field("signatureInfoUI", &ItemSheet::signatureInfoUI).Optional();
    type.Field("toolTipLabel", &ItemSheet::toolTipLabel);
    type.Field("devineObj", &ItemSheet::devineObj).Optional();
    type.Field("belowStats", &ItemSheet::belowStats).Optional();
    type.Field("vestedLabel", &ItemSheet::vestedLabel).Optional();
    type.Method("OpenSignatureSkillInfo", &ItemSheet::OpenSignatureSkillInfo);
    type.Method("CloseSkillInfo", &ItemSheet::CloseSkillInfo);
}

void ItemSheet::OpenSignatureSkillInfo() {
    // A Skill_Index of 0 stands for no skill, here as in ShowSignatureSkill.
    if (!signatureInfoUI || !data || data->Skill_Index == 0) return;
    signatureInfoUI->Get<UIInventorySignatureSkillInfo>()->SetSkillNum(data->Skill_Index, data->Skill_level);
    signatureInfoUI->SetActive(true);
}

void ItemSheet::CloseSkillInfo() {
    if (signatureInfoUI) signatureInfoUI->SetActive(false);
}

// `item` must not be null. `data` is set before the steps below, which all draw from it. Level,
// enchant and options are not drawn here.
void ItemSheet::ShowItem(const Shared<ItemData>& item, Bonuses bonuses) {
    data = item;
    ShowIcon();
    label_item_type->SetText(CommonUtil::GetItemInvenType(item->maintype));
    label_equip_job->SetText(CommonUtil::GetClassName(item->user_class));
    if (vestedLabel) vestedLabel->SetActive(HasLevel(*item) && IsBound(*item));
    if (devineObj) devineObj->SetActive(IsEquipment(*item));
    ShowExplanation();
    ShowMainStats(bonuses);
    ShowSignatureSkill();
}

// Hides the parents, so that whatever stands around the two labels goes with them. The level is
// handed in and not read from the item, which lets a page show another one; the enchant text does
// come from the item.
void ItemSheet::ShowLevel(int level) {
    label_item_level->GetNode().Parent()->SetActive(HasLevel(*data));
    label_item_grade->GetNode().Parent()->SetActive(HasLevel(*data));
    label_item_level->SetText(Format("Lv.{0}", level));
    label_item_grade->SetText(EnchantTextOf(*data));
}

// Option i goes to label pair i, so there must be at least as many pairs as options. Pairs beyond
// the last option are not touched.
void ItemSheet::ShowOptions(const decltype(ItemData::options)& options) {
    for (size_t i = 0; i < options.size(); ++i) {
        const auto [attr, value] = options[i];
        if (value > 0) {
            label_opTitle[i]->SetText(CommonUtil::GetAttributeText(attr));
            label_op[i]->SetText(" + " + AttributeValueText(attr, value));
        } else {
            label_opTitle[i]->SetText(value == kUndrawnOption ? "?" : "");
            label_op[i]->SetText("");
        }
    }
}

// World y grows upwards, so the lowest point is the smallest value. A node without a widget counts
// as the largest float and thus never wins.
float ItemSheet::LowestShownY() const {
    const auto footOf = [](const Node& node) {
        const Ref<Widget> widget = node.Get<Widget>();
        return widget ? widget->WorldRect().min.y : std::numeric_limits<float>::max();
    };
    float lowest = footOf(*iconSlot);
    for (const Ref<Label>& label : label_attr_type) {
        // The parent is measured because it is the whole line, not just the name in it.
        if (label->GetNode().Active()) lowest = std::min(lowest, footOf(*label->GetNode().Parent()));
    }
    for (const Ref<Label>& label : label_opTitle) {
        // ShowOptions blanks an unused line but leaves it active, so the text has to be tested as
        // well.
        if (label->GetNode().Active() && !label->Text().empty()) {
            lowest = std::min(lowest, footOf(*label->GetNode().Parent()));
        }
    }
    if (signatureSkillUP_Btn->Active()) lowest = std::min(lowest, footOf(*signatureSkillUP_Btn));
    if (toolTipLabel->GetNode().Active() && !toolTipLabel->Text().empty()) {
        // The explanation starts at the top of its box and ends where its text does.
        const Rect box = toolTipLabel->WorldRect();
        // Turns the text's local height into a world height. A box 100 high that measures 0.25 in
        // the world has a scale of 0.0025, so text 40 high ends 0.1 below the top. A box of no
        // height uses a scale of 1 and avoids a division by zero.
        const float height = toolTipLabel->LocalRect().Size().y;
        const float scale = height > 0 ? box.Size().y / height : 1;
        lowest = std::min(lowest, box.max.y - toolTipLabel->TextSize().y * scale);
    }
    return lowest;
}

void ItemSheet::ShowIcon() {
    // The icon is opened once and then refilled for each item. Opening can fail, hence the second
    // test.
    if (!ItemIcon) ItemIcon = UIObjectPool::instance->Open<UIItemIcon>(UI_TYPE::ITEMICON, iconSlot);
    if (ItemIcon) ItemIcon->SetItemData(data);
}

void ItemSheet::ShowExplanation() {
    // The text marks its line breaks with "#n". Equipment gets an empty text, which also keeps it
    // out of LowestShownY.
    toolTipLabel->SetText(IsEquipment(*data) ? "" : ReplaceAll(data->item_explain, "#n", "\n"));
    const float height = data->maintype == INVEN_TAB_TYPE::COSTUME ? kCostumeExplanationHeight : kExplanationHeight;
    Node& label = toolTipLabel->GetNode();
    label.SetLocalPosition({label.LocalPosition().x, height, 0});
}

void ItemSheet::ShowMainStats(Bonuses bonuses) {
    // A fresh item stands at level 1 with enchant 0; its bonus is not spelled out.
    const bool hasGrown = data->itemLevel != 1 || data->itemEnchat_Level != 0;
    for (size_t i = 0; i < data->mainStats.size(); ++i) {
        const MainStat& stat = data->mainStats[i];
        label_attr_type[i]->SetActive(stat.value >= 1);
        // The value label is cleared and not hidden, so no figure of the item before stays beside
        // a hidden name.
        label_attr_value[i]->SetText("");
        if (stat.value < 1) continue;
        // Both bonuses are worked out from the base value and added, not one on top of the other.
        // A base of 100 with 10 from levels and 5 from enchanting gives 115, itemised as 100 + 15
        // with the bonus in its own colour.
        const int bonus = CommonUtil::GetItemLevelUpStat_Add(data->itemLevel, stat.value, data->maintype) +
                          CommonUtil::GetItemEnchantLvStat_Add(data->itemEnchat_Level, stat.value, data->maintype);
        std::string text = StatText(stat, stat.value + bonus);
        if (hasGrown && bonuses == Bonuses::Itemised) {
            text += Format(" ({0} + [76A0BBFF]{1}[FFFFFF])", StatText(stat, stat.value), StatText(stat, bonus));
        }
        label_attr_type[i]->SetText(StatName(stat));
        label_attr_value[i]->SetText(text);
    }
    // No empty lines are left after the last stat of a piece of equipment or a costume: what follows, a costume's
    // explanation too, moves up into their place. Other items have no stats, and their explanation stands where the
    // battle point would.
    if (!belowStats) return;
    size_t lines = label_attr_type.size();
    if (HasLevel(*data)) {
        // Counts up to the last stat shown, so a gap before it still takes a line: values 50, 0
        // and 20 give 3.
        lines = 0;
        for (size_t i = 0; i < data->mainStats.size() && i < label_attr_type.size(); ++i) {
            if (data->mainStats[i].value >= 1) lines = i + 1;
        }
    }
    const Ref<Node> line = label_attr_type[0]->GetNode().Parent();
    const Ref<Widget> lineBox = line ? line->Get<Widget>() : nullptr;
    const float lineHeight = lineBox ? lineBox->LocalRect().Size().y : 0;
    const Vec3 at = belowStats->LocalPosition();
    // With four labels and 3 lines in use, what follows moves up by one line height. The y is set
    // outright and not added to, so showing one item after another does not make it drift. Items
    // without a level keep the full count and get 0.
    belowStats->SetLocalPosition({at.x, lineHeight * static_cast<float>(label_attr_type.size() - lines), at.z});
}

void ItemSheet::ShowSignatureSkill() {
    // An index that the table does not know is treated like no skill: the button goes, the empty
    // slot picture is shown and both texts are blank.
    const auto skill = data->Skill_Index != 0 ? GetTable<XML_Skill_Table>()->Find(data->Skill_Index) : nullptr;
    signatureSkillUP_Btn->SetActive(static_cast<bool>(skill));
    SignatureSkillIcon->SetSprite(skill ? skill->icon_name : "skill_slot");
    SignatureSkillNameLabel->SetText(skill ? skill->name_string : "");
    SignatureSkillLevelLabel->SetText(skill ? Format("Lv.{0}", int{data->Skill_level}) : "");
}

}  // namespace halcyra
