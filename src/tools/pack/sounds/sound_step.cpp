// The packer's step for content/sounds: every <Sound> of a file becomes a WAV file in the folder of that file's name.
#include "tools/pack/pack_step.h"
#include "tools/pack/sounds/synthesiser.h"

namespace halcyra {
namespace {

void PackSounds(PackJob& job) {
    const XmlElement root = job.ReadXml();
    for (const XmlElement& sound : root.children) {
        job.Emit(job.AssetPath() + "/" + sound.Require("name") + ".wav", EncodeWav(Synthesise(sound)));
    }
}

const PackStep kStep("sounds", ".xml", PackSounds);

}  // namespace
}  // namespace halcyra
