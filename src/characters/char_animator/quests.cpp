// Playing a quest, and walking to its places, without the stick.
#include "base/log.h"
#include "characters/char_animator.h"

namespace halcyra {

void CharAnimator::StopQuest() {
    NotBuilt();
}

void CharAnimator::CollectItem(int) {
    NotBuilt();
}

void CharAnimator::CollectComplete() {
    NotBuilt();
}

bool CharAnimator::AwaitsQuestMonster() const {
    NotBuilt();
    return {};
}

}  // namespace halcyra
