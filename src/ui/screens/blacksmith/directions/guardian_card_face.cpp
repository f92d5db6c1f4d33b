/*
 * Puts one guardian's picture, grade frame, grade letter and name on the widgets of a card.
 */
#include "ui/screens/blacksmith/directions/guardian_card_face.h"

#include <string>

#include "data/util/display_names.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/hud/ui_game.h"

namespace halcyra {

void GuardianCardFace::Show(std::string_view atlas, std::string_view iconName, int grade,
                            std::string_view guardianName) const {
    // Without the HUD there is no atlas to fetch: the icon keeps the one it has, and the sprite
    // name is still set.
    if (UIGame::instance) icon->SetAtlas(UIGame::instance->GetAtlas(atlas));
    icon->SetSprite(iconName);
    bg->SetSprite(CommonUtil::GetGuardianGradeLargetBGName(grade));
    if (gradeLetter) gradeLetter->SetSprite(CommonUtil::GetItemGradeName(grade));
    if (name) name->SetText(std::string(guardianName));
}

}  // namespace halcyra
