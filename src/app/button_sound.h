// The click of the screens before the world, which have no window manager to play it.
#pragma once

#include "presentation/sound/sound_manager.h"

namespace halcyra {

inline void PlayButtonSound() {
    constexpr int kClick = 1;
    if (SoundManager::instance) SoundManager::instance->RunSound(kClick);
}

}  // namespace halcyra
