/*
 * Fills the card from the guardian table's row for `GuardianIndex`, plays the shared timeline, and
 * at the end moves a running tutorial one step on. The index must be written before the page
 * plays; one without a row leaves the card as it was, and the show still runs.
 */
#include "ui/screens/blacksmith/directions/ui_direction_guardian_summon.h"

#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "engine/ui/sprite.h"
#include "ui/screens/progress/ui_tutorial_base.h"

namespace halcyra {

HALCYRA_COMPONENT(UIDirectionGuardianSummon);

void UIDirectionGuardianSummon::Describe(Type<UIDirectionGuardianSummon>& type) {
    type.Base<UIDirectionPageBase>();
    type.Field("iconBg", &UIDirectionGuardianSummon::iconBg).Optional();
    type.Field("cardIcon", &UIDirectionGuardianSummon::cardIcon);
    type.Field("cardBg", &UIDirectionGuardianSummon::cardBg);
    type.Field("cardGrade", &UIDirectionGuardianSummon::cardGrade).Optional();
    type.Field("cardName", &UIDirectionGuardianSummon::cardName).Optional();
}

void UIDirectionGuardianSummon::PlayDirection() {
    if (const Row<XML_Guardian> row = GetTable<XML_Guardian_Table>()->Find(GuardianIndex)) {
        Face().Show(row->atlasname, row->guardianicon, row->grade, row->name);
    }
    UIDirectionPageBase::PlayDirection();
}

void UIDirectionGuardianSummon::OpenResult() {
    if (UITutorialBase::instance) UITutorialBase::instance->NextCall();
    // Hiding the page also ends a skip, since the base's `Update` acts only on a shown page.
    GetNode().SetActive(false);
}

}  // namespace halcyra
