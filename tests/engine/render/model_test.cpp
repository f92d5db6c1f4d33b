/*
 * Decodes glTF models from bytes and checks both the good results and the way that bad input
 * fails. The ModelFile tests read the Assimp samples installed on the system, take them whole or
 * damage them in memory, and hand them to Decode without an engine. The ModelTemplate test instead
 * spawns a packed model through XML and looks at the nodes, bones and errors that come out.
 */
#include "engine/render/model.h"

#include "base/files.h"
#include "base/random.h"
#include "engine/assets/assets.h"
#include "engine/render/skinned_mesh.h"
#include "support/core/engine_test.h"
#include "support/core/failures.h"
#include "support/core/packed_content.h"

namespace halcyra {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

const std::filesystem::path kSamples = "/usr/share/assimp/models/glTF2";

// The name is the same whether the bytes hold the binary or the text form, so each error is
// expected to start with "model.glb: ".
std::shared_ptr<Model> Decode(std::string bytes) {
    return Model::Decode({"model.glb", "model.glb", std::move(bytes)});
}

std::string Sample(const std::string& path) {
    return ReadTextFile(kSamples / path);
}

TEST(ModelFile, ATexturedBoxKeepsItsFacesOutside) {
    const auto model = Decode(Sample("BoxTextured-glTF-Binary/BoxTextured.glb"));
    const ModelNode& box = model->nodes.back();
    ASSERT_EQ(box.mesh->Indices().size(), 36);
    EXPECT_GT(box.materials.at(0)->MainTexture()->Width(), 0);
    for (size_t i = 0; i < 36; i += 3) {
        const auto corner = [&](size_t n) { return box.mesh->Vertices()[box.mesh->Indices()[i + n]]; };
        // The box surrounds the origin, so a corner's position points outwards. A positive dot
        // product shows that the triangle's winding faces outwards too, and the next check that
        // the stored normals agree.
        const Vec3 face = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GT(glm::dot(face, corner(0).position), 0);
        EXPECT_GT(glm::dot(face, corner(0).normal), 0);
    }
}

TEST(ModelFile, ASkinAndItsClipNameTheSameNodes) {
    const auto model = Decode(Sample("simple_skin/simple_skin.gltf"));
    const ModelNode& skin = model->nodes.front();
    ASSERT_EQ(skin.joints.size(), 2);
    ASSERT_EQ(model->clips.size(), 1);
    EXPECT_EQ(model->clips[0]->channels.at(0).target, model->nodes[skin.joints[1]].name);
    EXPECT_FLOAT_EQ(model->clips[0]->length, 5.5f);
}

TEST(ModelFile, DamageIsAnErrorThatNamesTheFile) {
    const std::string box = Sample("BoxTextured-glTF-Embedded/BoxTextured.gltf");
    // Each pair holds the bytes and a piece of the message that they must cause. A count of 2400
    // asks for more elements than the buffer holds, while a count of 4 leaves fewer vertices than
    // the 24 that the indices refer to.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not glTF"},
        {std::string(100'000, '['), "nested"},
        {Sample("BoxTextured-glTF-Binary/BoxTextured.glb").substr(0, 2000), "cut short"},
        {Sample("BoxWithInfinites-glTF-Binary/BoxWithInfinites.glb"), "not finite"},
        {Sample("RecursiveNodes/RecursiveNodes.gltf"), "tree"},
        {ReplaceAll(box, "\"count\": 24", "\"count\": 2400"), "passes the end"},
        {ReplaceAll(box, "\"count\": 24", "\"count\": 4"), "out of range"},
        {ReplaceAll(box, "\"material\": 0", "\"material\": 7"), "missing material"},
        {ReplaceAll(box, "base64,iVBORw0KGgoAAAAN", "base64,iVBORw0KGgoAAAAA"), "image"},
        // The file that it names exists, and still may not be read.
        {ReplaceAll(Sample("BoxTextured-glTF/BoxTextured.gltf"), "BoxTextured0.bin",
                    (kSamples / "BoxTextured-glTF/BoxTextured0.bin").string()),
         "not found"},
    };
    for (const auto& [bytes, problem] : cases) {
        EXPECT_THAT(test::ErrorOf([&] { Decode(bytes); }), AllOf(StartsWith("model.glb: "), HasSubstr(problem)));
    }
}

TEST(ModelFile, NoSampleAndNoChangedByteDoesWorseThanAnError) {
    const auto expectNoWorse = [](const std::string& bytes) {
        // An empty string stands for a decode that succeeded, which is as welcome here as an error
        // that names the file.
        EXPECT_THAT(test::ErrorOf([&] { Decode(bytes); }), testing::AnyOf("", StartsWith("model.glb: ")));
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSamples)) {
        if (entry.path().extension().string().starts_with(".gl")) expectNoWorse(ReadTextFile(entry));
    }
    RandomSource random;
    for (const char* path : {"BoxTextured-glTF-Binary/BoxTextured.glb", "simple_skin/simple_skin.gltf"}) {
        const std::string whole = Sample(path);
        for (int round = 0; round < 500; ++round) {
            std::string bytes = whole;
            // The search starts at a random place and finds the next digit; if none follows, the
            // file is decoded unchanged. Replacing one character keeps the length, so the offsets
            // in a binary file still fit.
            const size_t digit = bytes.find_first_of("0123456789", random.Int(0, static_cast<int>(bytes.size())));
            if (digit != std::string::npos) bytes[digit] = "0159-"[random.Int(0, 5)];
            expectNoWorse(bytes);
        }
    }
}

TEST(ImageFile, SurvivesEncodingAndNamesItsDamage) {
    Image image(3, 2);
    image.At(2, 1) = Pixel(1, 2, 3, 4);
    const std::string file = EncodePng(image);
    EXPECT_EQ(DecodeImage(file, "a.png").pixels, image.pixels);
    // These sizes cut an empty file, one within the header chunk, and one within the chunk after
    // it, since signature and header chunk together take 8 + 25 = 33 bytes.
    for (const size_t size : {0, 12, 40}) {
        EXPECT_THAT(test::ErrorOf([&] { DecodeImage(file.substr(0, size), "a.png"); }), StartsWith("a.png: "));
    }
}

using ModelTemplate = test::EngineTest;

TEST_F(ModelTemplate, EachCopyIsSkinnedToItsOwnBonesAndPartsAddToItsNodes) {
    test::MountPackedContent();
    const Ref<Node> copy = Spawn(R"(<Model source="Exile_Char.glb" position="10 0 0">
        <Part name="TopSocket" tag="MARKED"><Node name="Crown"/></Part>
    </Model>)");
    const Ref<SkinnedMesh> skin = copy->GetInTree<SkinnedMesh>();
    // A bone outside the copy would mean that the skin still follows the nodes of the template or
    // of another copy.
    for (const Ref<Node>& bone : skin->bones) EXPECT_TRUE(bone->IsUnder(*copy));
    EXPECT_NEAR(skin->Bounds().Center().x, 10, 0.5);
    EXPECT_EQ(copy->FindInTree("Crown")->Parent()->Tag(), "MARKED");

    EXPECT_THAT(test::ErrorOf([] { Spawn(R"(<Model source="Exile_Char.glb"><Part name="Fin"/></Model>)"); }),
                HasSubstr("test.xml:1: the model has no node Fin"));
}

}  // namespace
}  // namespace halcyra
