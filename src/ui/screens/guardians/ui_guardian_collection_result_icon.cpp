/*
 * Draws one guardian by following its row to the item row of its card: the card gives atlas, icon
 * and grade mark, the guardian row decides on the special background.
 */
#include "ui/screens/guardians/ui_guardian_collection_result_icon.h"

#include "data/tables/game_tables.h"
#include "data/tables/guardian_table.h"
#include "data/tables/item_table.h"
#include "data/util/display_names.h"
#include "engine/ui/sprite.h"
#include "ui/hud/ui_game.h"

namespace halcyra {

HALCYRA_COMPONENT(UIGuardianCollectionResulticon);

void UIGuardianCollectionResulticon::Describe(Type<UIGuardianCollectionResulticon>& type) {
    type.Field("iconSpr", &UIGuardianCollectionResulticon::iconSpr);
    type.Field("gradeSpr", &UIGuardianCollectionResulticon::gradeSpr);
    type.Field("epicBg", &UIGuardianCollectionResulticon::epicBg);
}

void UIGuardianCollectionResulticon::seticon(int guardianIndex) {
    // Off until the row asks for it, so a second call does not keep the background of the guardian
    // before.
    epicBg->GetNode().SetActive(false);
    const Row<XML_Guardian> guardian = GetTable<XML_Guardian_Table>()->Find(guardianIndex);
    const Row<XML_Item> card = guardian ? GetTable<XML_Item_Table>()->Find(guardian->item_index) : nullptr;
    if (!card) return GetNode().Destroy();
    if (UIGame::instance) iconSpr->SetAtlas(UIGame::instance->GetAtlas(card->atlas));
    iconSpr->SetSprite(card->itemicon);
    gradeSpr->SetSprite(CommonUtil::GetItemGradeName(card->grade));
    if (guardian->iconeffect != 0) {
        epicBg->GetNode().SetActive(true);
        // This background goes by the guardian's own grade, the mark above by the card's.
        epicBg->SetSprite(CommonUtil::GetGuardianEpicitemBGName(guardian->grade));
    }
}

}  // namespace halcyra
