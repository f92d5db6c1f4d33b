#include "engine/ui/atlases.h"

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
// to share one page; only the start-up's landscapes and logo, drawn behind a few plain panels, lie on one of their own.
TEST_F(AtlasLookup, TheScreensSpritesShareOnePage) {
    // The start-up's pictures and the dungeons' banners are drawn on pages of their own screens.
    constexpr std::string_view kDrawnApart[] = {"Loading", "Banners"};
    std::set<std::string> pages;
    for (const auto& [name, art] : Atlases::instance->All()) {
        if (std::ranges::count(kDrawnApart, art.atlas) == 0 && art.sheet->path.starts_with("UI/Atlases/"))
            pages.insert(art.sheet->path);
    }
    EXPECT_EQ(pages.size(), 1u) << "the sprites outgrew a page; see docs/atlases.md for the page hint: "
                                << Join(std::vector(pages.begin(), pages.end()), ", ");
}

}  // namespace
}  // namespace halcyra::test
