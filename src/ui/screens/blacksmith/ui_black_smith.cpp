#include "ui/screens/blacksmith/ui_black_smith.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/audio/sound_clip.h"

namespace halcyra {

HALCYRA_COMPONENT(UIBlackSmith);

void UIBlackSmith::Describe(Type<UIBlackSmith>& type) {
    type.Field("blackSmithSoundList", &UIBlackSmith::blackSmithSoundList);
}

Ref<SoundSource> UIBlackSmith::PlayBlackSmithSound(std::string_view name) const {
    const auto clip =
        std::ranges::find_if(blackSmithSoundList, [name](const auto& known) { return known->IsNamed(name); });
    return clip != blackSmithSoundList.end() ? Audio::instance->PlayInterfaceSound(*clip) : nullptr;
}

}  // namespace halcyra
