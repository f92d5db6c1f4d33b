#include <gmock/gmock.h>

#include "support/core/failures.h"
#include "tools/pack/atlas/artwork.h"

namespace halcyra::test {
namespace {

Image Paint(const std::string& layers) {
    return Artist().Paint(ParseXml("<Art size='20' density='1'>\n" + layers + "</Art>", "test.xml"));
}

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
}

}  // namespace
}  // namespace halcyra::test
