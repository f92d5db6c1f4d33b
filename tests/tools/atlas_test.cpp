/*
 * Checks the atlas step from single pictures up to packed pages. The first tests paint small
 * descriptions in memory and look at pixels or error texts. The page tests write a content folder,
 * run the real packer on it and read the resulting archive back, so they cover the index, the
 * sprite lists and the sheets together.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/assets/archive.h"
#include "engine/assets/content_layout.h"
#include "support/core/failures.h"
#include "support/core/paths.h"
#include "tools/pack/atlas/artwork.h"
#include "tools/pack/packer.h"

namespace halcyra::test {
namespace {

Image Paint(const std::string& layers) {
    return Artist().Paint(ParseXml("<Art size='20' density='1'>\n" + layers + "</Art>", "test.xml"));
}

// Along the row y = 10 the inset puts the shape's edge at x = 4. The outline lies outside it at x
// = 3, the border covers 4 and 5, and the fill starts at 6. Half-opaque red is stored as 128, 0,
// 0, 128 because the colour is multiplied by its alpha.
TEST(Atlas, LayersHaveExactEdgesAndPremultipliedAlpha) {
    const Image image = Paint("<Rect inset='4' fill='FF0000/50' border='2 00FF00' outline='1 FFFFFF-100'/>");
    EXPECT_EQ(image.At(2, 10), Pixel(0));
    EXPECT_EQ(image.At(3, 10), Pixel(0, 0, 0, 255));
    EXPECT_EQ(image.At(5, 10), Pixel(0, 255, 0, 255));
    EXPECT_EQ(image.At(6, 10), Pixel(128, 0, 0, 128));
}

TEST(Atlas, FaultsNameFileAndLine) {
    for (const char* layer : {"<Glyph shape='no-such-glyph'/>", "<Rect fill='red'/>", "<Rect fil='FFFFFF'/>",
                              "<Path path='L1 2'/>", "<Path path='M1 2 Z 3'/>", "<Blob/>"}) {
        EXPECT_THAT(ErrorOf([&] { Paint(layer); }), testing::HasSubstr("test.xml:2")) << layer;
    }
    // A large picture measures its layers side by side, and still names the first faulty one.
    const std::string large =
        "<Art size='400' density='1'>\n<Circle glow='8 FFFFFF'/>\n<Rect fill='red'/>\n"
        "<Blob/>\n</Art>";
    EXPECT_THAT(ErrorOf([&] { Artist().Paint(ParseXml(large, "large.xml")); }), testing::HasSubstr("large.xml:3"));
}

class AtlasPages : public testing::Test {
protected:
    AtlasPages() {
        Write("ui/pack.xml", R"(<Content>
            <Pack step="atlas" from="atlases" bundle="builtin" to="UI/Atlases" presets="ui/atlases/atlas.presets"/>
        </Content>)");
        Write("ui/atlases/atlas.presets", "<Presets/>");
    }

    // A description of plain squares, `side` pixels each.
    void Describe(const std::string& file, const std::string& atlas, int side, std::vector<std::string> names,
                  const std::string& page = {}) {
        std::string text = "<Atlas name='" + atlas + "'" + (page.empty() ? "" : " page='" + page + "'") + ">";
        for (const std::string& name : names) {
            text += Format("<Art name='{0}' size='{1}' density='1'><Rect fill='FFFFFF'/></Art>", name, side);
        }
        Write("ui/atlases/" + file, text + "</Atlas>");
    }
    void Write(const std::string& source, std::string_view text) {
        WriteTextFile(request.contentFolder / source, text);
    }

    // Each page's sprites, as "atlas/name", in the order of the index.
    std::vector<std::vector<std::string>> Pages() {
        // Each call packs the folder as it is now, so a test can rewrite a description and call
        // again. The index holds page paths without endings; the list and the sheet of a page
        // differ only in theirs.
        PackContent(request);
        const Archive builtIn = Archive::Open(ContentLayout(request.outputFolder).BuiltIn());
        std::vector<std::vector<std::string>> pages;
        for (const std::string& path : SplitWords(builtIn.Read("UI/Atlases/Index.txt")->bytes)) {
            const XmlElement list = ParseXml(builtIn.Read(path + ".xml")->bytes, path);
            const Image sheet = DecodeImage(builtIn.Read(path + ".bytes")->bytes, path);
            EXPECT_LE(std::max(sheet.width, sheet.height), 4096) << path;
            std::vector<std::string>& page = pages.emplace_back();
            for (const XmlElement& sprite : list.children) {
                page.push_back(sprite.Require("atlas") + "/" + sprite.Require("name"));
                // The rectangle is x, y, width and height in sheet pixels, so the sums are its far
                // edges.
                const Vec4 source = sprite.Require<Vec4>("source");
                EXPECT_LE(source.x + source.z, sheet.width) << page.back();
                EXPECT_LE(source.y + source.w, sheet.height) << page.back();
            }
        }
        return pages;
    }

    // The folder must be declared before the request, whose initialiser reads its path.
    TempDir folder;
    PackRequest request{folder.Path() / "content", folder.Path() / "out", "first"};
};

// Two squares of 2100 need 4200 pixels, more than the 4096 a page may measure. The first
// description gives one picture two names, and both must turn up as sprites.
TEST_F(AtlasPages, FamiliesFillAPageBeforeTheNextAndStayWhole) {
    // Two of these cannot lie side by side, nor one above the other.
    Describe("a.xml", "Common", 2100, {"a1, a1_also"});
    Describe("b.xml", "Common", 2100, {"b1"});
    Describe("c.xml", "Other", 8, {"c1"});
    Describe("d.xml", "Other", 8, {"d1"}, "front");
    Describe("e.xml", "Other", 8, {"e1"});
    using Page = std::vector<std::string>;
    // The small squares would fit beside a1, but they follow b1 because the Common family is
    // placed first. c1 and e1 share that page although d.xml lies between them, since d1 asks for
    // a page of its own.
    EXPECT_EQ(Pages(), (std::vector<Page>{
                           {"Common/a1", "Common/a1_also"}, {"Common/b1", "Other/c1", "Other/e1"}, {"Other/d1"}}));

    // This replaces the first description with a picture 5000 pixels wide, which no page can hold;
    // the error must name the file and say what to do.
    Write("ui/atlases/a.xml", "<Atlas name='Common'><Art name='wide' size='5000 1' density='1'/></Atlas>");
    EXPECT_THAT(ErrorOf([&] { Pages(); }),
                testing::AllOf(testing::HasSubstr("content/ui/atlases/a.xml"), testing::HasSubstr("split the file")));
}

}  // namespace
}  // namespace halcyra::test
