/*
 * Turns meshes, height maps and the layer list into lines of text, which a TextWriter collects for
 * each file. The scene file is begun by CreateMLVScene, gets one entry from each AddLayerMLVScene
 * call and is ended and written by CloseMLVScene, in that order. Vertex numbers in an OBJ file
 * count through the whole file, so the caller carries a running offset from one export call to the
 * next.
 */
#include "tools/export/exporter.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/error.h"
#include "base/text.h"
#include "engine/platform/json.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace halcyra::mlv {
namespace {

// The general form with up to seven significant digits, and a point before the decimals whatever the locale.
std::string Number(float value) {
    return fmt::format("{:.7g}", value);
}

std::string Triple(std::string_view key, Vec3 value) {
    return fmt::format("{} {} {} {}", key, Number(value.x), Number(value.y), Number(value.z));
}

// Bytes from 0x80 up pass, which keeps the multi-byte characters of UTF-8 names whole. The
// parameter is unsigned because std::isalnum is undefined for negative values other than EOF.
bool IsPlainByte(unsigned char byte) {
    return byte >= 0x80 || std::isalnum(byte) || byte == '_' || byte == '-' || byte == '.';
}

// Group names end at white space.
std::string ObjName(std::string_view name) {
    std::string written(name);
    for (char& byte : written) {
        // Without the cast, bytes above 0x7f would be negative where char is signed and be
        // replaced too.
        if (static_cast<unsigned char>(byte) <= ' ' || byte == 0x7f) byte = '_';
    }
    return written;
}

std::string Member(std::string_view key, const std::string& value, bool last = false) {
    return fmt::format("\t\t\t{} :  {}{}", Json::Quote(key), value, last ? "" : ",");
}

}  // namespace

bool Exporter::LayerData::Contains(const Ref<Node>& obj) const {
    return std::ranges::find(selection, obj) != selection.end();
}

TextWriter Exporter::CreateMLVScene() const {
    TextWriter tw(dotSceneExporterPath);
    tw.WriteLine("{");
    tw.WriteLine(fmt::format("\t{} : {},", Json::Quote("type"), Json::Quote("root")));
    tw.WriteLine(fmt::format("\t{} : true,", Json::Quote("enable")));
    tw.WriteLine(fmt::format("\t{} : ", Json::Quote("children")));
    tw.WriteLine("\t[");
    return tw;
}

// `end` must be true for the last layer and for no other: it leaves out the comma, which JSON does
// not allow after the last entry of a list.
void Exporter::AddLayerMLVScene(TextWriter& tw, const std::string& name, bool end) const {
    tw.WriteLine("\t\t{");
    tw.WriteLine(Member("translation", "[0,0,0]"));
    tw.WriteLine(Member("rotation", "[0,0,0,1]"));
    tw.WriteLine(Member("scale", "[1,1,1]"));
    tw.WriteLine(Member("type", Json::Quote("geometry")));
    tw.WriteLine(Member("label", Json::Quote(name)));
    tw.WriteLine(Member("color", Json::Quote("#cccccc")));
    tw.WriteLine(Member("source", Json::Quote(ObjFileOf(name)), true));
    tw.WriteLine(end ? "\t\t}" : "\t\t},");
}

void Exporter::CloseMLVScene(TextWriter& tw) const {
    tw.WriteLine(" \t]");
    tw.WriteLine("}");
    tw.Close();
}

int Exporter::ExportObj(TextWriter& tw, const Mesh& me, const Node& transform, const std::string& name, int offset) {
    // The running number keeps groups apart when several nodes share a name. It goes on from file
    // to file for as long as the exporter lives.
    tw.WriteLine(fmt::format("g {}_{}", ObjName(name), exportNumber));
    ++exportNumber;
    tw.WriteLine();

    const std::vector<Vertex>& vertices = me.Vertices();
    const Quat rotation = transform.Rotation();
    for (const Vertex& vertex : vertices) tw.WriteLine(Triple("v", transform.ToWorld(vertex.position)));
    tw.WriteLine();
    for (const Vertex& vertex : vertices) tw.WriteLine(Triple("vn", rotation * vertex.normal));
    tw.WriteLine();
    for (const Vertex& vertex : vertices)
        tw.WriteLine(fmt::format("vt {} {}", Number(vertex.uv.x), Number(vertex.uv.y)));
    tw.WriteLine();

    const std::vector<uint32_t>& indices = me.Indices();
    // Adding 2 to `first` rather than taking 2 from the size keeps an empty index list from
    // wrapping round; one or two indices left at the end are skipped.
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const auto corner = [&](size_t k) {
            // OBJ counts from 1. One number serves position, uv and normal because the three loops
            // above write one of each per vertex, in the same order. With 24 vertices already in
            // the file, index 0 becomes 25/25/25.
            const int64_t i = offset + static_cast<int64_t>(indices[first + k]) + 1;
            return fmt::format("{0}/{0}/{0}", i);
        };
        tw.WriteLine(fmt::format("f {} {} {}", corner(0), corner(1), corner(2)));
    }
    tw.WriteLine();
    return static_cast<int>(vertices.size());
}

int Exporter::ExportTerrain(TextWriter& tw, const TerrainData& ter, const Node& transform, const std::string&,
                            int offset) const {
    const int w = ter.columns;
    const int h = ter.rows;
    // The steps below divide by one less than each count, so two samples a side are the least. The
    // product is taken in size_t, so large counts do not overflow an int here.
    if (w < 2 || h < 2 || ter.heights.size() != static_cast<size_t>(w) * h) {
        throw Error(
            fmt::format("a height map of {} x {} with {} samples cannot be exported", w, h, ter.heights.size()));
    }
    // A side of w samples has w - 1 gaps: 65 columns over 128 units lie 2 units apart.
    const Vec3 step(ter.size.x / static_cast<float>(w - 1), ter.size.y, ter.size.z / static_cast<float>(h - 1));
    const Vec2 uvStep(1.0f / static_cast<float>(w - 1), 1.0f / static_cast<float>(h - 1));
    const Vec3 origin = transform.Position();

    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Vec3 local(static_cast<float>(x) * step.x, ter.Sample(y, x) * step.y, static_cast<float>(y) * step.z);
            tw.WriteLine(Triple("v", local + origin));
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            tw.WriteLine(fmt::format("vt {} {}", Number(static_cast<float>(x) * uvStep.x),
                                     Number(static_cast<float>(y) * uvStep.y)));
        }
    }
    // Takes indices from 0 and writes them from 1. The faces name position and uv alone, as no
    // normals are written for the ground.
    const auto face = [&](int64_t a, int64_t b, int64_t c) {
        tw.WriteLine(fmt::format("f {0}/{0} {1}/{1} {2}/{2}", a + 1, b + 1, c + 1));
    };
    for (int y = 0; y < h - 1; ++y) {
        for (int x = 0; x < w - 1; ++x) {
            const int64_t i = offset + static_cast<int64_t>(y) * w + x;
            // Both triangles run the same way round and face up. In a map 3 columns wide with no
            // offset, the first cell gives 0, 3, 1 and 3, 4, 1, written as 1, 4, 2 and 4, 5, 2.
            face(i, i + w, i + 1);
            face(i + w, i + w + 1, i + 1);
        }
    }
    return offset + w * h;
}

int Exporter::ExistingName(const std::string& name) const {
    return static_cast<int>(std::ranges::count_if(
        layers, [&](const LayerData& layer) { return EqualsIgnoringCase(layer.layerName, name); }));
}

std::string ObjFileOf(const std::string& layerName) {
    std::string file = layerName.empty() ? "_" : layerName;
    for (char& byte : file) {
        if (!IsPlainByte(static_cast<unsigned char>(byte))) byte = '_';
    }
    // No hidden file, and no way up.
    if (file.front() == '.') file.front() = '_';
    return file + ".obj";
}

}  // namespace halcyra::mlv
