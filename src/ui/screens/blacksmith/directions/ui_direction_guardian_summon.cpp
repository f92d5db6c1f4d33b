#include "ui/screens/blacksmith/directions/ui_direction_guardian_summon.h"

#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "data/util/display_names.h"
#include "engine/ui/sprite.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/progress/ui_tutorial_base.h"

namespace halcyra {

HALCYRA_COMPONENT(UIDirectionGuardianSummon);

void UIDirectionGuardianSummon::Describe(Type<UIDirectionGuardianSummon>& type) {
    type.Base<UIDirectionPageBase>();
    type.Field("iconBg", &UIDirectionGuardianSummon::iconBg).Optional();
    type.Field("cardIcon", &UIDirectionGuardianSummon::cardIcon);
    type.Field("cardBg", &UIDirectionGuardianSummon::cardBg);
}

void UIDirectionGuardianSummon::PlayDirection() {
    if (const Row<XML_Guardian> row = GetTable<XML_Guardian_Table>()->Find(GuardianIndex)) {
        if (UIGame::instance) cardIcon->SetAtlas(UIGame::instance->GetAtlas(row->atlasname));
        cardIcon->SetSprite(row->guardianicon);
        cardBg->SetSprite(CommonUtil::GetGuardianGradeLargetBGName(row->grade));
    }
    UIDirectionPageBase::PlayDirection();
}

void UIDirectionGuardianSummon::OpenResult() {
    if (UITutorialBase::instance) UITutorialBase::instance->NextCall();
    GetNode().SetActive(false);
}

}  // namespace halcyra
