// Makes a sound or a piece of music from the description of its voices (see docs/sound.md).
#pragma once

#include "base/xml.h"
#include "engine/audio/sound_clip.h"

namespace halcyra {

// Throws an Error with file and line.
SoundClip Synthesise(const XmlElement& sound);

}  // namespace halcyra
