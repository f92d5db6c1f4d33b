/*
 * Fills a character's stat sheet with text and slides its detail panel in and out. The stat labels
 * are not wired one by one: the name of a label's node picks a row of a constant table, and that
 * row says which field of the character's status to read and how to write it. Showing the sheet
 * refreshes all the text, while a click only turns the panel's tween around. The tween's two ends
 * are kept on creation, because each later slide overwrites them in the tween itself.
 */
#include "ui/screens/items/bag/ui_inventory_status.h"

#include "data/util/battle_points.h"
#include "data/util/display_names.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

using enum STRINGFORMATTYPE;

// Turns a pointer to a member into a plain function. Each field thus yields a function of the one
// type that StatLine::read can hold, and a field of another type that converts to int fits in the
// same table.
template <auto Stat>
int Read(const CharacterStatus& status) {
    return std::invoke(Stat, status);
}

struct StatLine {
    std::string_view label;
    int (*read)(const CharacterStatus&);
    STRINGFORMATTYPE format;
};
// The first twelve rows give six stats two names each, so that the same figure can stand under two
// labels: label_hp and label_desc_hp both read max_hp. A new stat label needs a row here with the
// exact name of its node.
constexpr auto kStatLines = std::to_array<StatLine>({
    {"label_physical_attack", Read<&CharacterStatus::physical_dmg>, NUMBERING},
    {"label_desc_pdmg", Read<&CharacterStatus::physical_dmg>, NUMBERING},
    {"label_magic_attack", Read<&CharacterStatus::magic_dmg>, NUMBERING},
    {"label_desc_mdmg", Read<&CharacterStatus::magic_dmg>, NUMBERING},
    {"label_physical_defense", Read<&CharacterStatus::physical_ac>, NUMBERING},
    {"label_desc_pdef", Read<&CharacterStatus::physical_ac>, NUMBERING},
    {"label_magic_defense", Read<&CharacterStatus::magic_ac>, NUMBERING},
    {"label_desc_mdef", Read<&CharacterStatus::magic_ac>, NUMBERING},
    {"label_hp", Read<&CharacterStatus::max_hp>, NUMBERING},
    {"label_desc_hp", Read<&CharacterStatus::max_hp>, NUMBERING},
    {"label_mp", Read<&CharacterStatus::max_mp>, NUMBERING},
    {"label_desc_mp", Read<&CharacterStatus::max_mp>, NUMBERING},
    {"label_desc_pdmg_per", Read<&CharacterStatus::physical_dmg_per>, PER},
    {"label_desc_mdmg_per", Read<&CharacterStatus::magic_dmg_per>, PER},
    {"label_desc_pdef_per", Read<&CharacterStatus::physical_ac_per>, PER},
    {"label_desc_mdef_per", Read<&CharacterStatus::magic_ac_per>, PER},
    {"label_attack_speed", Read<&CharacterStatus::attack_speed>, PER},
    {"label_desc_accuracy", Read<&CharacterStatus::accuracy>, PER},
    {"label_move_speed", Read<&CharacterStatus::move_speed>, PER},
    {"label_desc_evade", Read<&CharacterStatus::dodge>, PER},
    {"label_desc_pvp_dmg_inc", Read<&CharacterStatus::pvp_dmg_inc>, PER},
    {"label_desc_pvp_dmg_dec", Read<&CharacterStatus::pvp_dmg_dec>, PER},
    {"label_desc_critical_prob", Read<&CharacterStatus::critical_prob>, PER},
    {"label_desc_all_dmg", Read<&CharacterStatus::dmg_all_per>, PER},
    {"label_desc_critical_resist", Read<&CharacterStatus::critical_prob_resist>, PER},
    {"label_desc_all_reduced", Read<&CharacterStatus::dmg_all_reduced_per>, PER},
    {"label_desc_critical_dmg", Read<&CharacterStatus::critical_dmg>, PER},
    {"label_desc_critical_dmg_resist", Read<&CharacterStatus::critical_dmg_resist>, PER},
    {"label_desc_hp_recovery", Read<&CharacterStatus::hp_recovery>, NUMBERING},
    {"label_desc_mp_recovery", Read<&CharacterStatus::mp_recovery>, NUMBERING},
    {"label_desc_hp_absorb", Read<&CharacterStatus::hp_absorb>, NUMBERING},
    {"label_desc_mp_absorb", Read<&CharacterStatus::mp_absorb>, NUMBERING},
    {"label_desc_cooltime_dic", Read<&CharacterStatus::skill_cooltime_dec>, PER},
    {"label_desc_stun_resist", Read<&CharacterStatus::stun_resist>, PER},
    {"label_desc_boss_dmg", Read<&CharacterStatus::dmg_all_per_for_boss>, PER},
    {"label_desc_gold_inc", Read<&CharacterStatus::gold_inc>, PER},
    {"label_desc_exp_inc", Read<&CharacterStatus::exp_inc>, PER},
});

}  // namespace

HALCYRA_COMPONENT(UIInventory_Status);

void UIInventory_Status::Describe(Type<UIInventory_Status>& type) {
    type.Field("label_Name_Level", &UIInventory_Status::label_Name_Level);
    type.Field("label_BattlePoint", &UIInventory_Status::label_BattlePoint);
    type.Field("statLabels", &UIInventory_Status::statLabels);
    type.Field("statusTween", &UIInventory_Status::statusTween);
    type.Method("ClickStatus", &UIInventory_Status::ClickStatus);
}

// Must run before the first AimPanel, which writes over both ends of the tween.
void UIInventory_Status::OnCreate() {
    fromPos = statusTween->from;
    toPos = statusTween->to;
}

void UIInventory_Status::OnShow() {
    UIUpdateName();
    UIUpdateBattlPoint();
    UIUpdateStatus();
}

void UIInventory_Status::OnHide() {
    // A closed panel is left alone, so its tween is not started for nothing.
    if (!_isOpenStatus) return;
    AimPanel(false);
    // Comes after AimPanel, which restarts the tween: the run to be ended is the one towards the
    // closed place.
    statusTween->Finish();
}

void UIInventory_Status::UIUpdateName() {
    // Without a status the label keeps the text it had.
    if (!MyCharacter::Status()) return;
    const PlayerData& player = *LocalPlayer();
    label_Name_Level->SetText(Format("Lv.{0} {1} [{2}]", MyCharacter::Level(), player.szName,
                                     CommonUtil::GetClassName(MyCharacter::Class())));
}

void UIInventory_Status::UIUpdateBattlPoint() {
    label_BattlePoint->SetText(Format("{0:n0}", CommonUtil::GetPlayerBattlePoint()));
}

void UIInventory_Status::UIUpdateStatus() {
    const CharacterStatus* status = MyCharacter::Status();
    if (!status) return;
    for (const Ref<Label>& label : statLabels) {
        // A label on the node "label_desc_evade" finds the row that reads dodge and writes it as
        // PER. The row is used without a further check, so statLabels may hold only labels whose
        // node names stand in the table.
        const auto line = FindRow(kStatLines, &StatLine::label, label->GetNode().Name());
        label->SetText(CommonUtil::ConvertValueStringFormat(line->read(*status), line->format));
    }
}

void UIInventory_Status::ClickStatus() {
    AimPanel(!_isOpenStatus);
}

// Opening runs from fromPos to toPos, closing from toPos to fromPos. The ends come from the kept
// places and not from the tween, so quick clicks cannot mix them up. The flag changes at once,
// before the slide is over, and the next click goes by it.
void UIInventory_Status::AimPanel(bool opens) {
    _isOpenStatus = opens;
    statusTween->from = opens ? fromPos : toPos;
    statusTween->to = opens ? toPos : fromPos;
    statusTween->Restart();
}

}  // namespace halcyra
