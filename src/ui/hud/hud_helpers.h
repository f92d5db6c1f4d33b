// The small questions and steps that the HUD's controls and panels share.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace halcyra {

class CharAnimator;
class ObjectData;

// The controller of the local player's body; empty while there is none.
Ref<CharAnimator> LocalController();

// What the player does by hand ends a quest's auto-play and a walk to a target.
void TakeManualControl(CharAnimator& controller);

// Nobody fights while a siege is getting ready.
bool IsSiegeGettingReady();

// The system string that forbids an attack on that player, if one does.
std::optional<int> PlayerKillRefusal(const ObjectData& target);

// A class without an icon of its own gets the first one's.
std::string_view ClassIconName(int pcClass);

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool isActive);

// Puts the HUD away while a screen stands over the field, as the results do, and brings it back only where it was the
// one that put it away. The names over heads go with it, so that none stands out from behind the screen's edges.
class HudAway {
public:
    void Take();
    void GiveBack();

private:
    bool took_ = false;
    // The bar camera that it switched off: a map loaded meanwhile has its own.
    Ref<Node> bars_;
};

}  // namespace halcyra
