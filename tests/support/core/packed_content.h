// Gives a test the content that the build has packed, without any download.
#pragma once

#include "engine/assets/content_layout.h"

namespace halcyra::test {

ContentLayout PackedContent();
Manifest PackedManifest();

// Opens the built-in resources and every bundle in `Assets`, for this run.
void MountPackedContent();

}  // namespace halcyra::test
