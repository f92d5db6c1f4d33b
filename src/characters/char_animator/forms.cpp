// The other bodies that a player takes for a while.
#include "base/log.h"
#include "characters/char_animator.h"

namespace halcyra {

void CharAnimator::StartChangeGuardian() {
    NotBuilt();
}

void CharAnimator::StartChangeDebuff() {
    NotBuilt();
}

void CharAnimator::StartChange(const std::string&) {
    NotBuilt();
}

void CharAnimator::FinishChange() {
    NotBuilt();
}

}  // namespace halcyra
