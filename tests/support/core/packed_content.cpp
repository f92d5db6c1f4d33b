/*
 * Finds the packed content below the build folder and opens it in place: the built-in resources
 * first, then each bundle that the manifest names.
 */
#include "support/core/packed_content.h"

#include "base/files.h"
#include "engine/assets/assets.h"
#include "engine/platform/platform.h"
#include "support/core/paths.h"

namespace halcyra::test {

ContentLayout PackedContent() {
    return {BuildDir() / "content"};
}

Manifest PackedManifest() {
    return Manifest::FromBundle(ReadTextFile(PackedContent().ManifestFile()), PackedContent().ManifestFile());
}

void MountPackedContent() {
    // `Platform::instance` and `Assets::instance` are used unchecked, so both must exist before
    // this call.
    Platform::instance->contentFolder = PackedContent().root;
    Assets::instance->OpenBuiltIn(PackedContent().BuiltIn());
    for (const Manifest::Entry& bundle : PackedManifest().bundles) {
        Assets::instance->OpenBundle(PackedContent().Bundles() / bundle.name);
    }
}

}  // namespace halcyra::test
