// The clocks of the HUD's event buttons under the menu, which a popup over the HUD must not cut into a stray glyph.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "ui/hud/ui_game.h"

namespace halcyra::test {

// Both clocks shown, each with its widest text; they are laid out on the next step.
inline std::vector<Ref<Label>> WidestEventClocks(UIGame& hud) {
    hud.SetShadowStoreBtn(true);
    std::vector<Ref<Label>> clocks;
    for (const char* button : {"Btn_ShadowStore", "Btn_WorldBoss"}) {
        const Ref<Label> clock = hud.GetNode().FindInTree(button)->GetInTree<Label>(Node::Search::All);
        clock->SetText("[ 59 : 45 ]");
        clocks.push_back(clock);
    }
    return clocks;
}

}  // namespace halcyra::test
