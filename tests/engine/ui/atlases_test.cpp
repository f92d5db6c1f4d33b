#include "engine/ui/atlases.h"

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

}  // namespace
}  // namespace halcyra::test
