/*
 * Registers a component that binds no fields and no methods.
 */
#include "ui/screens/guardians/ui_guardian_skill.h"

namespace halcyra {

HALCYRA_COMPONENT(UIGuardianSkill);

void UIGuardianSkill::Describe(Type<UIGuardianSkill>&) {}

}  // namespace halcyra
