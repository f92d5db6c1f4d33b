/*
 * Builds the node tree of each packed prefab and scene, and of the gallery document, and checks
 * that the sprite names in it are held by the atlases. The templates come from the built-in
 * archive and from the bundles of the packed manifest. All are parsed first, because the includes
 * of every one must be known before deciding which to build by themselves. An exception while
 * building is reported against its template, and the loop goes on to the next.
 */
#include <algorithm>

#include "base/xml.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/ui/atlases.h"
#include "engine/ui/sprite.h"
#include "support/core/engine_test.h"
#include "support/core/packed_content.h"
#include "support/core/paths.h"
#include "support/registered_bundles.h"

namespace halcyra::test {
namespace {

struct Source {
    std::string path;  // without the extension
    XmlElement root;
};

std::vector<Source> PackedTemplates() {
    std::vector<std::filesystem::path> files = {PackedContent().BuiltIn()};
    for (const Manifest::Entry& bundle : PackedManifest().bundles)
        files.push_back(PackedContent().Bundles() / bundle.name);
    std::vector<Source> sources;
    for (const std::filesystem::path& file : files) {
        const Archive archive = Archive::Open(file);
        for (const std::string& path : archive.Paths()) {
            if (!path.ends_with(".prefab") && !path.ends_with(".scene")) continue;
            const AssetFile asset = *archive.Read(path);
            // The slash in front pairs with the one CollectIncludes puts before its endings, so a
            // match starts at a folder boundary: "/ui/Button" ends with "/Button", "/ui/BigButton"
            // does not.
            sources.push_back({"/" + path.substr(0, path.rfind('.')), ParseXml(asset.bytes, asset.origin)});
        }
    }
    return sources;
}

void CollectIncludes(const XmlElement& element, std::set<std::string>& endings) {
    if (element.name == "Include") endings.insert("/" + NormalizeAssetPath(element.Get("path")));
    for (const XmlElement& child : element.children) CollectIncludes(child, endings);
}

using AllTemplates = EngineTest;

// A file that others include may rely on their components, so it is checked through them.
TEST_F(AllTemplates, BuildAndNameOnlyKnownSprites) {
    RegisterPackedBundles();
    std::vector<Source> sources = PackedTemplates();
    sources.push_back({"gallery", ReadXmlFile(SourceDir() / "docs/gallery.xml")});
    std::set<std::string> included;
    for (const Source& source : sources) CollectIncludes(source.root, included);
    // Keeps the test from passing on an almost empty pack, where the loop would skip or find too
    // little to check.
    ASSERT_GT(sources.size(), included.size() + 10);

    for (const Source& source : sources) {
        if (std::ranges::any_of(included, [&](const std::string& ending) { return source.path.ends_with(ending); }))
            continue;
        try {
            const Ref<Node> built = BuildTemplate(source.root);
            for (const Ref<Sprite>& sprite : built->GetAllInTree<Sprite>(Node::Search::All)) {
                const std::string_view name = Trim(sprite->SpriteName());
                // A sprite with a blank name draws nothing by name and passes; the name is trimmed
                // first, so one of spaces alone counts as blank.
                EXPECT_TRUE(name.empty() || Atlases::instance->Holds(name))
                    << *source.root.file << ": no sprite " << name;
            }
            built->DestroyNow();
        } catch (const std::exception& failure) {
            ADD_FAILURE() << source.path << ": " << failure.what();
        }
    }
}

}  // namespace
}  // namespace halcyra::test
