/*
 * Fills a page of labels from a table that pairs each value of the player's CharacterStatus with
 * the name of a node in the template. RefreshStatus builds that table anew, finds each node by its
 * name and writes the formatted number into it. Nothing here polls: the page is filled on
 * creation, and shows a later change only after another call of RefreshStatus.
 */
#include "ui/hud/panels/ui_my_char_status.h"

#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "ui/shell/ui_game_menu.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

struct StatLine {
    const char* name;
    int value;
    STRINGFORMATTYPE format;
};

// The names are keys into the template, so a line added here needs a node of the same name there.
// The values are copied out of the status, and the list stays valid whatever happens to the status
// later.
std::vector<StatLine> LinesOf(const CharacterStatus& status) {
    using enum STRINGFORMATTYPE;
    return {
        {"physical_dmg_label", status.physical_dmg(), NUMBERING},
        {"physical_def_label", status.physical_ac(), NUMBERING},
        {"magic_dmg_label", status.magic_dmg(), NUMBERING},
        {"magic_def_label", status.magic_ac(), NUMBERING},
        {"pdmg_per_label", status.physical_dmg_per(), PER},
        {"pac_per_label", status.physical_ac_per(), PER},
        {"mdmg_per_label", status.magic_dmg_per(), PER},
        {"mac_per_label", status.magic_ac_per(), PER},
        {"attack_speed_label", status.attack_speed(), PER},
        {"move_speed_label", status.move_speed(), PER},
        {"cri_rate_label", status.critical_prob(), PER},
        {"cri_resist_label", status.critical_prob_resist(), PER},
        {"cri_dmg_label", status.critical_dmg(), PER},
        {"cri_dmg_resist_label", status.critical_dmg_resist(), PER},
        {"all_dmg_label", status.dmg_all_per(), PER},
        {"all_dmg_dec_label", status.dmg_all_reduced_per(), PER},
        {"accuracy_label", status.accuracy(), PER},
        {"dodge_label", status.dodge(), PER},
        {"hp_recovery_label", status.hp_recovery(), NUMBERING},
        {"mp_recovery_label", status.mp_recovery(), NUMBERING},
        {"hp_absorb_label", status.hp_absorb(), NUMBERING},
        {"mp_absorb_label", status.mp_absorb(), NUMBERING},
        {"pvp_dmg_inc_label", status.pvp_dmg_inc, PER},
        {"pvp_dmg_dec_label", status.pvp_dmg_dec, PER},
        {"cooltime_dec_label", status.skill_cooltime_dec(), PER},
        {"stun_resist_label", status.stun_resist(), PER},
        {"dmg_all_for_boss_label", status.dmg_all_per_for_boss, PER},
        {"gold_inc_label", status.gold_inc(), PER},
        {"exp_inc_label", status.exp_inc(), PER},
    };
}

}  // namespace

HALCYRA_COMPONENT(UIMyCharStatus);

void UIMyCharStatus::Describe(Type<UIMyCharStatus>& type) {
    type.Method("Closeui", &UIMyCharStatus::Closeui);
}

void UIMyCharStatus::OnCreate() {
    instance = this;
    RefreshStatus();
}

void UIMyCharStatus::RefreshStatus() {
    const CharacterStatus* status = MyCharacter::Status();
    // Without a status the labels keep the text that they had.
    if (!status) return;
    for (const StatLine& line : LinesOf(*status)) {
        // The stat's node holds the number in a child named "Value"; the node, the child and its
        // Label must all exist, as each is used at once.
        const Ref<Label> label = GetNode().FindInTree(line.name)->Find("Value")->Get<Label>();
        label->SetText(CommonUtil::ConvertValueStringFormat(line.value, line.format));
    }
}

void UIMyCharStatus::Closeui() {
    UIGameMenu::instance->Close_Window();
}

}  // namespace halcyra
