/*
 * Tests the export of a scene to a JSON scene file and OBJ geometry files, mostly by reading the
 * written files back. ReadObj turns OBJ text into plain lists with indices from 0, so the checks
 * can compare them with the source mesh or terrain. The fixture keeps the output in a temporary
 * folder and gives tests one open OBJ writer. Later tests build on the parts checked earlier: the
 * last one drives ExportScene over several layers and follows the scene file's source names to the
 * geometry.
 */
#include "tools/export/exporter.h"

#include <gmock/gmock.h>

#include <clocale>
#include <locale>
#include <sstream>

#include "base/files.h"
#include "base/text.h"
#include "engine/platform/json.h"
#include "engine/render/mesh.h"
#include "engine/render/static_mesh.h"
#include "engine/scene/node.h"
#include "support/core/engine_test.h"
#include "support/core/paths.h"
#include "tools/export/scene_export.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// What an OBJ file says, read the way the format is defined: indices count from 1 across the file.
struct ObjFile {
    std::vector<std::string> groups;
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    // Each corner's indices, from 0, in the order position, uv, normal; -1 where absent.
    std::vector<std::array<std::array<int, 3>, 3>> faces;
};

// `earlier` vertices stand in the file before this text.
ObjFile ReadObj(const std::string& text, size_t earlier = 0) {
    ObjFile obj;
    std::istringstream lines(text);
    // A new stream takes the global locale, where a comma may be the decimal sign; the classic
    // locale makes numbers read with a point.
    lines.imbue(std::locale::classic());
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        words.imbue(std::locale::classic());
        std::string kind;
        words >> kind;
        Vec3 value(0);
        if (kind == "g") {
            // Reads a single word, so a group name containing a blank would come back cut short.
            words >> obj.groups.emplace_back();
        } else if (kind == "v" || kind == "vn") {
            words >> value.x >> value.y >> value.z;
            (kind == "v" ? obj.positions : obj.normals).push_back(value);
        } else if (kind == "vt") {
            words >> value.x >> value.y;
            obj.uvs.emplace_back(value);
        } else if (kind == "f") {
            auto& face = obj.faces.emplace_back();
            for (auto& corner : face) {
                std::string written;
                words >> written;
                const std::vector<std::string> parts = Split(written, '/');
                // Written indices start at 1, stored ones at 0. The corner "7/7" becomes 6, 6, -1,
                // as it has no normal part.
                for (size_t i = 0; i < 3; ++i) corner[i] = i < parts.size() ? std::stoi(parts[i]) - 1 : -1;
            }
        } else if (!kind.empty()) {
            ADD_FAILURE() << "an OBJ file has no lines of the kind " << kind;
        }
        // Blank lines are let through. On the others a missing or unreadable value, such as a "v"
        // with two numbers, leaves the stream failed and is reported here.
        if (!kind.empty() && words.fail()) ADD_FAILURE() << "cannot read the line \"" << line << "\"";
    }
    // Done after the last line, when the vertex totals are known.
    for (const auto& face : obj.faces) {
        for (const auto& corner : face) {
            // The index is signed and the limit unsigned, so -1 turns into a huge number and
            // fails. Positions and uvs are thereby required, while the normal is optional and
            // checked only when present.
            EXPECT_LT(corner[0], earlier + obj.positions.size());
            EXPECT_LT(corner[1], earlier + obj.uvs.size());
            if (corner[2] >= 0) EXPECT_LT(corner[2], earlier + obj.normals.size());
        }
    }
    return obj;
}

// A unit square in the xz plane at height 0.5, whose uv equals its x and z. Its two triangles
// share the diagonal from corner 0 to corner 2.
std::shared_ptr<Mesh> Quad() {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vertex> vertices;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        vertices.push_back({.position = Vec3(corner.x, 0.5f, corner.y), .normal = Vec3(0, 0, 1), .uv = corner});
    }
    mesh->SetGeometry(std::move(vertices), {0, 1, 2, 0, 2, 3});
    return mesh;
}

// A decimal comma, as some of the developers' systems have.
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

class ExporterTest : public EngineTest {
protected:
    ExporterTest() { exporter.dotSceneExporterPath = (folder / "scene.json").string(); }

    // The order of these members matters: the writer's path is built from the folder, so the
    // folder must be constructed first, and it is then destroyed after the writer.
    TempDir folder;
    mlv::Exporter exporter;
    TextWriter obj{folder / "layer.obj"};
};

TEST_F(ExporterTest, TheSceneFileListsEscapedLayers) {
    TextWriter scene = exporter.CreateMLVScene();
    exporter.AddLayerMLVScene(scene, "Walls", false);
    // The name holds a quote, a backslash, a line break and a path step, to try both the JSON
    // escaping and the file name. The final argument marks the last layer, which gets no comma
    // after its closing brace.
    exporter.AddLayerMLVScene(scene, "Gate \"north\"\\\n../up", true);
    exporter.CloseMLVScene(scene);

    const std::vector<std::string> lines = Split(ReadTextFile(folder / "scene.json"), '\n');
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 5),
                ElementsAre("{", "\t\"type\" : \"root\",", "\t\"enable\" : true,", "\t\"children\" : ", "\t["));
    EXPECT_THAT(
        std::vector(lines.begin() + 5, lines.begin() + 14),
        ElementsAre("\t\t{", "\t\t\t\"translation\" :  [0,0,0],", "\t\t\t\"rotation\" :  [0,0,0,1],",
                    "\t\t\t\"scale\" :  [1,1,1],", "\t\t\t\"type\" :  \"geometry\",", "\t\t\t\"label\" :  \"Walls\",",
                    "\t\t\t\"color\" :  \"#cccccc\",", "\t\t\t\"source\" :  \"Walls.obj\"", "\t\t},"));
    EXPECT_EQ(lines[22], "\t\t}");
    // The empty last entry comes from the line break that ends the file.
    EXPECT_THAT(std::vector(lines.begin() + 23, lines.end()), ElementsAre(" \t]", "}", ""));

    const std::optional<Json> parsed = Json::Parse(ReadTextFile(folder / "scene.json"));
    ASSERT_TRUE(parsed);
    const Json& gate = (*parsed)["children"].Items().at(1);
    EXPECT_EQ(gate["label"].AsString(), "Gate \"north\"\\\n../up");
    // The label keeps the name as given, but in the file name the blank, quotes, backslash, line
    // break and slash each become one underscore. Dots stay unless they lead the name, and so do
    // letters beyond ASCII.
    EXPECT_EQ(gate["source"].AsString(), "Gate__north___.._up.obj") << "the file stays in the scene's folder";
    EXPECT_EQ(mlv::ObjFileOf(".hidden"), "_hidden.obj");
    EXPECT_EQ(mlv::ObjFileOf("성벽-1"), "성벽-1.obj");
}

TEST_F(ExporterTest, AMeshIsWrittenInWorldSpaceWithItsOffset) {
    // The locale object owns the new facet and deletes it. The previous global locale is kept so
    // that it can be put back before the file is read.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    const Ref<Node> node = Node::Create("Wall");
    node->SetLocalTransform(Vec3(10, 0, -2.5f), glm::angleAxis(glm::radians(90.0f), kUp), Vec3(2));
    const std::shared_ptr<Mesh> quad = Quad();

    // The last argument is the number of vertices already in the file and shifts the face indices:
    // corner 0 is written as 11 here and as 1 in the next call. The result counts this mesh's
    // vertices alone.
    EXPECT_EQ(exporter.ExportObj(obj, *quad, *node, "Wall", 10), 4);
    EXPECT_EQ(exporter.ExportObj(obj, *quad, *node, "big gate", 0), 4);
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    // Restoring the old locale also hands back the one in force until now, which shows whether the
    // export replaced it.
    const std::locale mine = std::locale::global(before);
    EXPECT_EQ(std::use_facet<std::numpunct<char>>(mine).decimal_point(), ',') << "the locale is left alone";

    EXPECT_THAT(obj.Text(), testing::StartsWith("g Wall_0\n\nv "));
    EXPECT_THAT(obj.Text(), Not(HasSubstr(","))) << "numbers take a point whatever the locale";
    const ObjFile read = ReadObj(obj.Text(), 10);
    // The group number runs on across calls to the same exporter, and the blank in the name
    // becomes an underscore.
    EXPECT_THAT(read.groups, ElementsAre("Wall_0", "big_gate_1"));
    ASSERT_EQ(read.positions.size(), 8u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(glm::distance(read.positions[i], node->ToWorld(quad->Vertices()[i].position)), 0, 1e-5f);
        // A quarter turn about the up axis takes (0, 0, 1) to (1, 0, 0); the node's scale of 2
        // would have doubled its length.
        EXPECT_NEAR(glm::distance(read.normals[i], Vec3(1, 0, 0)), 0, 1e-5f) << "turned, not scaled";
        EXPECT_EQ(read.uvs[i], quad->Vertices()[i].uv);
    }
    ASSERT_EQ(read.faces.size(), 4u);
    // Checks that a corner uses one index for position, uv and normal, then returns the indices as
    // written, counted from 1.
    const auto corners = [&](size_t face) {
        std::vector<int> numbers;
        for (const auto& corner : read.faces[face]) {
            EXPECT_EQ(corner[0], corner[1]);
            EXPECT_EQ(corner[0], corner[2]);
            numbers.push_back(corner[0] + 1);
        }
        return numbers;
    };
    EXPECT_THAT(corners(0), ElementsAre(11, 12, 13));
    EXPECT_THAT(corners(1), ElementsAre(11, 13, 14));
    // The second mesh's second triangle, 0, 2, 3, with an offset of 0.
    EXPECT_THAT(corners(3), ElementsAre(1, 3, 4));
}

TEST_F(ExporterTest, TheGroundIsAGridOfTwoTrianglesACell) {
    const Ref<Node> node = Node::Create("Ground");
    node->SetLocalTransform(Vec3(5, 1, 7), glm::angleAxis(glm::radians(45.0f), kUp), Vec3(3));
    // Heights run row by row and are multiplied by size.y. Three columns over a width of 8 lie 4
    // apart, and three rows over 4 lie 2 apart.
    const TerrainData ground{.columns = 3, .rows = 3, .heights = {0, 0, 0, 0, 1, 0, 0, 0.5f, 0}, .size = Vec3(8, 2, 4)};

    // Unlike ExportObj, this returns the running total, 6 earlier vertices plus 9 new ones, ready
    // to be the next offset.
    EXPECT_EQ(exporter.ExportTerrain(obj, ground, *node, "unused", 6), 15);
    const ObjFile read = ReadObj(obj.Text(), 6);
    EXPECT_TRUE(read.groups.empty());
    EXPECT_TRUE(read.normals.empty());
    ASSERT_EQ(read.positions.size(), 9u);
    EXPECT_EQ(read.uvs.size(), 9u);
    // Column 1, row 1: 5 + 4, 1 + 1 * 2 and 7 + 2. Neither the node's 45 degree turn nor its scale
    // of 3 shows.
    EXPECT_EQ(read.positions[4], Vec3(9, 3, 9)) << "moved, neither turned nor scaled";
    EXPECT_EQ(read.positions[7], Vec3(9, 2, 11));
    EXPECT_EQ(read.uvs[5], Vec2(1, 0.5f));
    EXPECT_EQ(read.faces.size(), 8u);
    EXPECT_THAT(Split(obj.Text(), '\n')[18], "f 7/7 10/10 8/8");

    TextWriter fromZero(folder / "zero.obj");
    EXPECT_EQ(exporter.ExportTerrain(fromZero, ground, *node, "", 0), 9);
    EXPECT_THAT(Split(fromZero.Text(), '\n')[18], "f 1/1 4/4 2/2");
    EXPECT_THAT(Split(fromZero.Text(), '\n')[19], "f 4/4 5/5 2/2");
    EXPECT_EQ(ReadObj(fromZero.Text()).faces.back()[2][0], 5) << "the last corner of the last cell";
    // A single column leaves no cell to build triangles from.
    EXPECT_THROW(
        exporter.ExportTerrain(fromZero, TerrainData{.columns = 1, .rows = 3, .heights = {0, 0, 0}}, *node, "", 0),
        Error);
}

TEST_F(ExporterTest, AFailedWriteIsAnError) {
    WriteTextFile(folder / "taken", "a file, not a folder");
    exporter.dotSceneExporterPath = (folder / "taken/scene.json").string();
    // The folder in this path is really a file, so nothing can be written there. Creating the
    // scene and adding a layer must still not throw: the failure surfaces on closing, and the
    // closed writer then refuses further lines.
    TextWriter scene = exporter.CreateMLVScene();
    exporter.AddLayerMLVScene(scene, "Walls", true);
    EXPECT_THROW(exporter.CloseMLVScene(scene), FileError);
    EXPECT_EQ(ReadTextFile(folder / "taken"), "a file, not a folder");
    EXPECT_THROW(scene.WriteLine("more"), Error);
}

TEST_F(ExporterTest, LayersAreFoundByNameInAnyCaseAndObjectsBySelection) {
    const Ref<Node> wall = Node::Create("Wall");
    exporter.layers = {{.layerName = "Walls", .selection = {wall}}, {.layerName = "WALLS"}, {.layerName = "Wall"}};
    // Two of the three names equal "walls" once case is ignored; "Wall" shows that the whole name
    // has to match.
    EXPECT_EQ(exporter.ExistingName("walls"), 2);
    EXPECT_EQ(exporter.ExistingName("Roof"), 0);
    EXPECT_TRUE(exporter.layers[0].Contains(wall));
    EXPECT_FALSE(exporter.layers[1].Contains(wall));
    EXPECT_EQ(mlv::Exporter::LayerData{}.layerName, "YourObjHere");
}

TEST_F(ExporterTest, ASceneExportsToFilesThatReadBack) {
    // The layers below select only this parent, so the meshes must be found on its children.
    const Ref<Node> walls = Node::Create("Walls");
    for (const float x : {0.0f, 4.0f}) {
        const Ref<Node> wall = Node::Create("Wall", walls);
        wall->SetLocalPosition(Vec3(x, 0, 0));
        wall->Add<StaticMesh>()->mesh = Quad();
    }
    const Ref<Node> origin = Node::Create("Origin");
    const GroundLayer ground{"Ground", TerrainData{.columns = 2, .rows = 2, .heights = {0, 0, 0, 1}, .size = Vec3(1)},
                             origin};
    // The disabled layer must leave no report, no scene entry and no file. The layer named
    // "Ground" selects nothing, yet its report counts the terrain's four vertices.
    exporter.layers = {{.layerName = "Walls", .selection = {walls}},
                       {.layerName = "Hidden", .selection = {walls}, .enabled = false},
                       {.layerName = "Ground"}};

    const std::vector<LayerReport> reports = ExportScene(exporter, ground);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].vertices, 8);
    EXPECT_EQ(reports[1].vertices, 4);
    const std::optional<Json> scene = Json::Parse(ReadTextFile(folder / "scene.json"));
    ASSERT_TRUE(scene);
    ASSERT_EQ((*scene)["children"].Items().size(), 2u);
    // The file is opened by the name the scene gives, so a mismatch between scene and files would
    // fail here.
    const ObjFile wallFile = ReadObj(ReadTextFile(folder / *(*scene)["children"].Items()[0]["source"].AsString()));
    EXPECT_THAT(wallFile.groups, ElementsAre("Wall_0", "Wall_1"));
    EXPECT_EQ(wallFile.faces.size(), 4u);
    EXPECT_EQ(wallFile.faces[2][0][0], 4) << "the second wall's corners follow the first's";
    // Corner 1 of the second wall: its local x of 1 plus the wall's 4.
    EXPECT_EQ(wallFile.positions[5], Vec3(5, 0.5f, 0));
    const ObjFile groundFile = ReadObj(ReadTextFile(folder / *(*scene)["children"].Items()[1]["source"].AsString()));
    EXPECT_EQ(groundFile.positions[3], Vec3(1, 1, 1));
    EXPECT_FALSE(std::filesystem::exists(folder / "Hidden.obj"));

    // Differs from the first layer's name in case alone, which already counts as the same name.
    exporter.layers.push_back({.layerName = "walls"});
    EXPECT_THROW(ExportScene(exporter, ground), Error) << "one file for two layers";
}

}  // namespace
}  // namespace halcyra::test
