/*
 * Checks how a path finds its asset among opened bundles and built-in resources, and how scenes
 * and templates load from them. The fixture writes each list of entries to an archive in a
 * temporary folder and opens it through the shared Assets instance, while TextAt turns a lookup
 * into a string that is "(none)" for a miss.
 */
#include "engine/assets/assets.h"

#include "base/files.h"
#include "engine/scene/scenes.h"
#include "support/core/engine_test.h"
#include "support/core/logged_errors.h"
#include "support/core/paths.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class AssetsTest : public EngineTest {
protected:
    std::filesystem::path Write(std::vector<AssetFile> entries) {
        // Counting up gives each archive its own file name, so a bundle that is still open is not
        // overwritten.
        const std::filesystem::path file = folder / std::to_string(++written);
        WriteTextFile(file, Archive::Write(std::move(entries)));
        return file;
    }
    std::shared_ptr<Bundle> Open(std::vector<AssetFile> entries) {
        return assets.OpenBundle(Write(std::move(entries)));
    }
    std::string TextAt(std::string_view path) {
        const auto text = assets.Load<TextFile>(path);
        return text ? text->bytes : "(none)";
    }

    TempDir folder;
    int written = 0;
    Assets& assets = *Assets::instance;
};

TEST_F(AssetsTest, BundlesComeBeforeTheBuiltInResourcesAndWholePathsBeforeEndings) {
    assets.OpenBuiltIn(Write({{"Both.txt", "", "built in"}, {"Whole.txt", "", "whole"}}));
    const auto bundle = Open({{"both.txt", "", "bundled"}, {"Deep/Whole.txt", "", "deep"}, {"A/Bb/C.txt", "", "end"}});
    EXPECT_EQ(TextAt("BOTH"), "bundled");
    // Here the built-in entry wins, because it matches the whole path while the bundle's
    // Deep/Whole.txt matches just by its ending.
    EXPECT_EQ(TextAt("whole.txt"), "whole");
    EXPECT_EQ(TextAt("bb/c"), "end");
    // An ending has to start at a folder name. A/Bb/C.txt does end in the letters "b/c", but its
    // folder is Bb.
    EXPECT_EQ(TextAt("b/c"), "(none)");
    EXPECT_EQ(assets.Read("BOTH")->bytes, "bundled") << "read as it would be loaded";
    EXPECT_FALSE(assets.Read("b/c"));
    // A single bundle does not search by endings, unlike the lookup through Assets.
    EXPECT_FALSE(bundle->Load<TextFile>("bb/c"));
    EXPECT_FALSE(bundle->LoadTemplate("both.txt")) << "an asset of another type";

    const auto taken = bundle->Load<TextFile>("both");
    EXPECT_EQ(assets.Load<TextFile>("Both.txt"), taken);
    assets.CloseBundle(bundle);
    EXPECT_EQ(TextAt("both"), "built in");
    // The shared pointer keeps the text usable after its bundle has been closed.
    EXPECT_EQ(taken->bytes, "bundled");
}

TEST_F(AssetsTest, ScenesAndTemplatesIncludeAcrossBundles) {
    Open({{"Assets/UI/Row.prefab", "", R"(<Node name="Row"/>)"}});
    Open({{"Assets/Scenes/Town.scene", "", R"(<Scene><Include path="UI/Row"/></Scene>)"}});
    Scenes::Load("Town");
    Step();
    EXPECT_TRUE(Scenes::FindNode("Row"));

    const Ref<Node> first = assets.LoadTemplate("UI/Row");
    EXPECT_EQ(assets.LoadTemplate("assets/ui/row.prefab"), first);
    // Both loads above gave the same node, so once it is destroyed the next load must make a new
    // one.
    first->DestroyNow();
    EXPECT_TRUE(assets.LoadTemplate("UI/Row"));
}

TEST_F(AssetsTest, AMalformedTemplateIsReportedOnceWithItsSourceAndLine) {
    const auto bundle = Open({{"Bad.prefab", "content/bad.xml", "<Node>\n<Unheard/></Node>"}});
    LoggedErrors errors;
    EXPECT_FALSE(bundle->LoadTemplate("Bad"));
    EXPECT_FALSE(bundle->LoadTemplate("Bad"));
    EXPECT_THAT(errors.Take(), ElementsAre(StartsWith("content/bad.xml:2")));
}

}  // namespace
}  // namespace halcyra::test
