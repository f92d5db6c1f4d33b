// What the two skill tutorials do on the skill screen for the player. Each returns false when the skill screen, or
// what the step needs of it, is not there; the tutorial then closes.
#pragma once

#include "engine/scene/ref.h"

namespace halcyra {

class Node;
class UITutorialBase;

namespace skill_tutorial {

// Opens the skill screen, on its passive tab if asked.
bool OpenSkillScreen(bool onPassiveTab);
// The skill screen's level-up button, pressed for the player; its own checks decide what is sent.
bool PressSkillUp();
bool SelectPassiveTab();
// The first label inside the step's object shows the skill screen's gold cost or unspent points.
bool ShowSkillCost(Ref<Node> step);
bool ShowSkillPoints(Ref<Node> step);
// The step's copy of the level-up button reads as the screen's, which says 습득 for a skill still to be learned.
bool ShowSkillUpCaption(Ref<Node> step);

}  // namespace skill_tutorial
}  // namespace halcyra
