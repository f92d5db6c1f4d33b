/*
 * Packs a small content folder inside a temporary one and reads the bundles, the built-in archive
 * and the manifest back. The fixture writes the sources and their rules before each test. The
 * tests then change single sources and call PackContent again with the same request, so that a
 * later run meets the output of the earlier one. Failures are compared by their text, which must
 * start with the source and line at fault or tell of the clash.
 */
#include "tools/pack/packer.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/text.h"
#include "engine/assets/content_layout.h"
#include "support/core/failures.h"
#include "support/core/paths.h"
#include "tools/pack/pack_step.h"

namespace halcyra::test {
namespace {

// Nothing here refers to kJoin; the rule in ui/pack.xml reaches it by the name "test-join". One
// job takes in the whole folder, so a change to any of its texts redoes the whole output.
const PackStep kJoin("test-join", PackStep::kWholeFolder, [](PackJob& job) {
    std::string joined;
    for (const std::string& source : job.List(job.Source(), ".txt")) joined += job.Read(source);
    job.Emit(job.AssetPath(), joined);
});

class PackerTest : public testing::Test {
protected:
    PackerTest() {
        // The first rule has no "from" and covers the folder, while the other two single out
        // Logo.xml and words. This gives three jobs in all, one for each rule.
        Write("ui/pack.xml", R"(<Content>
            <Pack step="template" bundle="tb_ui.dat" to="Assets/UI"/>
            <Pack step="scene" from="Logo.xml" bundle="builtin"/>
            <Pack step="test-join" from="words" bundle="tb_words.dat" to="words.txt"/>
        </Content>)");
        Write("ui/Main/Shop.xml", "<Node/>");
        Write("ui/Logo.xml", "<Scene/>");
        Write("ui/words/a.txt", "a");
    }

    void Write(const std::string& source, std::string_view text) {
        WriteTextFile(request.contentFolder / source, text);
    }
    Archive Open(const std::string& bundle) const { return Archive::Open(layout.Bundles() / bundle); }
    std::string Failure() const {
        return ErrorOf([&] { PackContent(request); });
    }

    // The order of these three matters: request is built from folder, and layout from request.
    TempDir folder;
    PackRequest request{folder.Path() / "content", folder.Path() / "out", "first"};
    ContentLayout layout{request.outputFolder};
};

TEST_F(PackerTest, EachSourceGoesWhereItsClosestRuleSays) {
    PackContent(request);
    EXPECT_EQ(Open("tb_ui.dat").Paths(), std::vector<std::string>{"assets/ui/main/shop.prefab"});
    // The path is found whatever its letter case, although the archive lists it in small letters.
    // The origin keeps the source's own spelling.
    EXPECT_EQ(Open("tb_ui.dat").Read("Assets/UI/Main/Shop.prefab")->origin, "content/ui/Main/Shop.xml");
    EXPECT_EQ(Archive::Open(layout.BuiltIn()).Paths(), std::vector<std::string>{"logo.scene"});

    const Manifest manifest = Manifest::FromBundle(ReadTextFile(layout.ManifestFile()), "manifest");
    // Only tb_ui.dat and tb_words.dat are listed; the built-in archive is not in the manifest.
    ASSERT_EQ(manifest.bundles.size(), 2u);
    for (const auto& [name, hash] : manifest.bundles) {
        EXPECT_EQ(ContentHash::Of(ReadTextFile(layout.Bundles() / name)), hash);
    }
}

TEST_F(PackerTest, RedoesOnlyWhatHasChanged) {
    EXPECT_EQ(PackContent(request).jobsRun, 3);
    EXPECT_EQ(PackContent(request).bundlesWritten, 0);

    Write("ui/words/b.txt", "b");
    const PackSummary afterAdding = PackContent(request);
    EXPECT_EQ(afterAdding.jobsRun, 1);
    EXPECT_EQ(afterAdding.bundlesWritten, 1);
    Write("ui/words/a.txt", "A");
    PackContent(request);
    EXPECT_EQ(Open("tb_words.dat").Read("words.txt")->bytes, "Ab");

    const std::string manifest = ReadTextFile(layout.ManifestFile());
    // Another generator makes all three jobs run again even though no source has changed.
    request.generator = "second";
    EXPECT_EQ(PackContent(request).jobsRun, 3);
    EXPECT_EQ(ReadTextFile(layout.ManifestFile()), manifest) << "equal content keeps its hashes";

    // Shop.xml was the only source of tb_ui.dat, so the old bundle must go rather than stay
    // behind.
    std::filesystem::remove(request.contentFolder / "ui/Main/Shop.xml");
    PackContent(request);
    EXPECT_FALSE(std::filesystem::exists(layout.Bundles() / "tb_ui.dat"));
}

TEST_F(PackerTest, AFailureNamesItsSource) {
    Write("ui/Main/Shop.xml", "<Node>\n<Open></Node>");
    EXPECT_TRUE(Failure().starts_with("content/ui/Main/Shop.xml:2")) << Failure();

    Write("ui/Main/Shop.xml", "<Node/>");
    // Both names become shop.prefab once in small letters, so the second finds its place taken.
    Write("ui/Main/SHOP.xml", "<Node/>");
    EXPECT_TRUE(Contains(Failure(), "already")) << Failure();

    // The clash from above is still there, so this also shows that an unknown step is reported
    // ahead of it.
    Write("pack.xml", "<Content>\n<Pack step=\"unheard-of\"/></Content>");
    EXPECT_TRUE(Failure().starts_with("content/pack.xml:2")) << Failure();
}

}  // namespace
}  // namespace halcyra::test
