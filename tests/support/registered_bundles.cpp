/*
 * Points the platform and the assets at the packed content, then enters each bundle of its
 * manifest in the table that AssetBundleManager shares.
 */
#include "support/registered_bundles.h"

#include "app/resources/asset_bundle_manager.h"
#include "engine/assets/assets.h"
#include "engine/platform/platform.h"
#include "support/core/packed_content.h"

namespace halcyra::test {

void RegisterPackedBundles() {
    Platform::instance->contentFolder = PackedContent().root;
    Assets::instance->OpenBuiltIn(PackedContent().BuiltIn());
    for (const Manifest::Entry& bundle : PackedManifest().bundles) {
        // The manifest name serves twice: as the key in the table and as the file name in the
        // bundle folder.
        RegisterBundle(bundle.name, PackedContent().Bundles() / bundle.name);
    }
}

void RegisterBundle(const std::string& name, const std::filesystem::path& file) {
    const auto info = MakeShared<AssetBundleManager::AssetInfo>();
    info->bundleName = name;
    info->file = file;
    info->bundle = Assets::instance->OpenBundle(file);
    // Comes last, so the entry already holds its opened bundle, and an exception while opening
    // leaves the table as it was.
    AssetBundleManager::bundles->Set(name, info);
}

}  // namespace halcyra::test
