#include "engine/ui/atlases.h"

#include <map>
#include <set>

#include "base/text.h"
#include "support/core/widget_test.h"

namespace halcyra::test {
namespace {

using AtlasLookup = WidgetTest;

// Sprites of several atlases share sheets, so a name held by two atlases is told apart by each sprite's own atlas.
TEST_F(AtlasLookup, AnAtlasChoosesAmongSpritesOfOneName) {
    const SpriteArt* flow = Atlases::instance->Find("icon_wifi", "Flow");
    const SpriteArt* common = Atlases::instance->Find("icon_wifi", "Common");
    ASSERT_TRUE(flow && common);
    EXPECT_EQ(flow->atlas, "Flow");
    EXPECT_EQ(common->atlas, "Common");
    EXPECT_NE(flow->source, common->source);
    EXPECT_EQ(Atlases::instance->Find("icon_wifi", "NoSuchAtlas")->atlas, "Flow") << "the first by file order";
    EXPECT_FALSE(Atlases::instance->Holds("icon_wifi", "Loading"));
    EXPECT_TRUE(Atlases::instance->Holds("icon_wifi"));
}

// A screen costs a draw call each time its pictures change texture, so the sprites that screens draw together have
// to share one page; only the start-up's landscapes and logo, and the pictures that some screens show in a frame (the
// dungeons' banners and the day bosses drawn over them, the portraits), lie on pages of their own.
TEST_F(AtlasLookup, TheScreensSpritesShareOnePage) {
    constexpr std::string_view kDrawnApart[] = {"Loading", "Banners", "Atlas_Portrait", "Atlas_DayBoss"};
    std::map<std::string, std::set<std::string>> atlasesOnPage;
    for (const auto& [name, art] : Atlases::instance->All()) {
        if (std::ranges::count(kDrawnApart, art.atlas) == 0 && art.sheet->path.starts_with("UI/Atlases/"))
            atlasesOnPage[art.sheet->path].insert(art.atlas);
    }
    std::vector<std::string> pages;
    for (const auto& [page, atlases] : atlasesOnPage) {
        pages.push_back(page + ": " + Join(std::vector(atlases.begin(), atlases.end()), " "));
    }
    EXPECT_EQ(pages.size(), 1u) << "the sprites outgrew a page; see docs/atlases.md for the page hint:\n"
                                << Join(pages, "\n");
}

}  // namespace
}  // namespace halcyra::test
