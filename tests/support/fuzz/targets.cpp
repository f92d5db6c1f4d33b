#include "support/fuzz/targets.h"

#include <algorithm>

#include "app/startup/server_check.h"
#include "base/error.h"
#include "base/format.h"
#include "data/tables/xml_base.h"
#include "engine/assets/archive.h"
#include "engine/assets/manifest.h"
#include "engine/ui/text/text_layout.h"
#include "support/core/paths.h"
#include "support/fuzz/packet_world.h"

namespace halcyra::test {
namespace {

constexpr std::string_view kManifestEntry = "AssetBundleManifest";

std::vector<Bytes> FromTexts(std::initializer_list<std::string_view> texts) {
    std::vector<Bytes> inputs;
    for (const std::string_view text : texts) inputs.emplace_back(text.begin(), text.end());
    return inputs;
}

// A reader may refuse its input with an Error, as long as that names the file.
template <class Read>
void ReadOrRefuse(Read read) {
    constexpr std::string_view kFile = "input";
    try {
        read(std::string(kFile));
    } catch (const Error& refusal) {
        if (!Contains(refusal.what(), kFile)) throw;
    }
}

void RunTable(ByteView input) {
    ReadOrRefuse([input](const std::string& file) { XML_Base::DeSerializeBinary(input, file); });
}

std::vector<Bytes> TableSeeds() {
    std::vector<Bytes> tables;
    for (const auto& file : std::filesystem::directory_iterator(BuildDir() / "content/Table/Byte")) {
        tables.push_back(ReadFile(file));
    }
    return tables;
}

void RunBundle(ByteView input) {
    ReadOrRefuse([input](const std::string& file) {
        const Archive archive = Archive::FromBytes(std::string(AsText(input)), file);
        for (const std::string& path : archive.Paths()) archive.Read(path);
    });
}

std::vector<Bytes> BundleSeeds() {
    return FromTexts({Archive::Write({{.path = "Assets/A.txt", .bytes = std::string(300, 'a')}, {.path = "b.png"}})});
}

// The input is the list inside the bundle, since a mutated zip file hardly ever passes its checksum.
void RunManifest(ByteView input) {
    const std::string bundle =
        Archive::Write({{.path = std::string(kManifestEntry), .bytes = std::string(AsText(input))}});
    ReadOrRefuse([&bundle](const std::string& file) {
        for (const Manifest::Entry& entry : Manifest::FromBundle(bundle, file).bundles) {
            if (Contains(entry.name, "/") || entry.name.starts_with('.')) throw std::logic_error("a name is a path");
        }
    });
}

std::vector<Bytes> ManifestSeeds() {
    const Archive archive = Archive::Open(BuildDir() / "content/bundles" / Manifest::kBundleName);
    return FromTexts({archive.Read(kManifestEntry).value().bytes});
}

void RunStatus(ByteView input) {
    if (const auto record = ServerCheckResult::Parse(AsText(input))) {
        JudgeRecord(*record, "1.0.0.0");
        record->MaintenanceText();
    }
}

std::vector<Bytes> StatusSeeds() {
    return FromTexts(
        {R"({"inspectInfo": {"Idx": 1, "description": "점검", "status": 0, "st_date": "2025-06-11 10:00:00",
        "ed_date": "2025-06-11 14:00:00", "app_and_version": "1.0.0.0", "file_and_version": "1"},
        "serverInfo": [{"Idx": 1, "ServerIdx": 1, "Name": "A", "Status": 0}]})"});
}

// Chat lines are laid out as markup, and the server's texts serve as formats.
void RunMarkup(ByteView input) {
    constexpr float kLineWidth = 120;
    LayOutText(ParseMarkup(AsText(input)), TextStyle(), kLineWidth);
    Format(AsText(input), -1234, 0.5F, "가", DateTime());
}

std::vector<Bytes> MarkupSeeds() {
    return FromTexts({"[FFC000][url=itemIndex:1:2][검][/url][-] [80]a b\n[sprite=icon] [Lv.30]",
                      "{0:N0} {1:0.##}% {2,-4} {3:yyyy-MM-dd 'x'} {0:X2} {{}}"});
}

// Packets, each as its id, a 16-bit length with the lower byte first, and the body. An id without a handler stands
// for the next one that has a handler, so that every byte reaches one; a length past the end takes what is left.
std::vector<NetMessage> ReadPackets(ByteView input, const std::vector<uint8_t>& handledIds) {
    constexpr size_t kMostPerInput = 16;
    constexpr size_t kLargestBody = UINT16_MAX - kFrameHeaderSize;
    std::vector<NetMessage> packets;
    size_t offset = 0;
    while (offset < input.size() && packets.size() < kMostPerInput) {
        const uint8_t wanted = input[offset++];
        const auto handled = std::ranges::lower_bound(handledIds, wanted);
        const uint8_t id = handled == handledIds.end() ? handledIds.front() : *handled;
        size_t length = 0;
        for (int shift = 0; shift < 16 && offset < input.size(); shift += 8) length |= size_t{input[offset++]} << shift;
        length = std::min({length, input.size() - offset, kLargestBody});
        packets.push_back({id, Bytes(input.begin() + offset, input.begin() + offset + length)});
        offset += length;
    }
    return packets;
}

void RunPackets(ByteView input) {
    PacketWorld& world = PacketWorld::Ready();
    world.Deliver(ReadPackets(input, world.HandledIds()));
}

Bytes WritePacket(const NetMessage& message) {
    const size_t length = message.packetData.size();
    Bytes input{message.packetType, static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8)};
    input.insert(input.end(), message.packetData.begin(), message.packetData.end());
    return input;
}

// Each handler once with nothing and once with a body of zeros, and the players and NPCs that stand around.
std::vector<Bytes> PacketSeeds() {
    constexpr size_t kZeros = 32;
    PacketWorld& world = PacketWorld::Ready();
    std::vector<Bytes> inputs;
    for (const uint8_t id : world.HandledIds()) {
        inputs.push_back(WritePacket({id, {}}));
        inputs.push_back(WritePacket({id, Bytes(kZeros)}));
    }
    for (const NetMessage& creation : world.CreationPackets()) inputs.push_back(WritePacket(creation));
    return inputs;
}

}  // namespace

const std::vector<FuzzTarget>& FuzzTargets() {
    static const std::vector<FuzzTarget> targets{
        {"table", RunTable, TableSeeds},          {"bundle", RunBundle, BundleSeeds},
        {"manifest", RunManifest, ManifestSeeds}, {"status", RunStatus, StatusSeeds},
        {"markup", RunMarkup, MarkupSeeds},       {"packets", RunPackets, PacketSeeds, PacketWorld::Release},
    };
    return targets;
}

}  // namespace halcyra::test
