// The patcher fetching a large content version from the sandbox's content server, against the curl program
// fetching the same files from the same server.
#include <cstdlib>

#include "app/startup/patch_luncher.h"
#include "base/files.h"
#include "bench/figures.h"
#include "engine/assets/content_layout.h"
#include "support/core/packed_content.h"
#include "support/driver.h"

namespace halcyra::bench {
namespace {

constexpr uint64_t kVersionBytes = 200'000'000;
// Filler bundles make up the difference between the packed content and kVersionBytes.
constexpr uint64_t kFillerBytes = 20'000'000;
constexpr std::string_view kDownloadingText = "다운로드중";
constexpr std::string_view kBundleFolder = "/ORVANE/Release/Android_All/Ver.1/";

// Bytes that do not compress, so that nothing on the way can shrink them.
std::string Noise(uint64_t size, uint64_t& state) {
    std::string bytes(size, '\0');
    for (uint64_t at = 0; at + sizeof(state) <= size; at += sizeof(state)) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        std::memcpy(bytes.data() + at, &state, sizeof(state));
    }
    return bytes;
}

// The packed content, with filler bundles in its manifest, as a content folder of its own.
struct LargeVersion {
    LargeVersion() {
        const ContentLayout packed = test::PackedContent();
        const ContentLayout large{folder.Path()};
        for (const char* shared : {"builtin.dat", "Table"}) {
            std::filesystem::create_symlink(packed.root / shared, large.root / shared);
        }
        std::filesystem::create_directories(large.Bundles());
        Manifest manifest = test::PackedManifest();
        uint64_t total = 0;
        for (const Manifest::Entry& bundle : manifest.bundles) {
            std::filesystem::create_symlink(packed.Bundles() / bundle.name, large.Bundles() / bundle.name);
            total += std::filesystem::file_size(packed.Bundles() / bundle.name);
            names.push_back(bundle.name);
        }
        uint64_t noise = 7;
        for (int filler = 1; total < kVersionBytes; ++filler) {
            const std::string name = fmt::format("tb_filler_{}.dat", filler);
            const std::string bytes = Noise(std::min(kFillerBytes, kVersionBytes - total), noise);
            WriteTextFile(large.Bundles() / name, bytes);
            manifest.bundles.push_back({name, ContentHash::Of(bytes)});
            total += bytes.size();
            names.push_back(name);
        }
        WriteTextFile(large.ManifestFile(), manifest.ToBundle());
        bytes = total;
    }

    test::TempDir folder;
    std::vector<std::string> names;
    uint64_t bytes = 0;
};

// One curl process for all the files, each to a file, with as many downloads at a time as the patcher has slots.
double TimeCurl(const LargeVersion& version, int port) {
    const test::TempDir into;
    std::string command = fmt::format(
        "curl --silent --show-error --no-progress-meter --fail --parallel --parallel-max {}", PatchLuncher::kSlotCount);
    for (const std::string& name : version.names) {
        command += fmt::format(" -o '{}' http://127.0.0.1:{}{}{}", (into / name).string(), port, kBundleFolder, name);
    }
    const double started = WallSeconds();
    if (std::system(command.c_str()) != 0) throw Error("curl failed");
    const double seconds = WallSeconds() - started;
    uint64_t fetched = 0;
    for (const std::string& name : version.names) fetched += std::filesystem::file_size(into / name);
    if (fetched != version.bytes) throw Error("curl fetched another amount");
    return seconds;
}

}  // namespace

void MeasurePatch(Figures& figures) {
    const LargeVersion version;
    test::Driver game({.realTime = true, .content = version.folder.Path()});
    game.WaitFor("ConsentBox");
    const double curl = TimeCurl(version, game.Servers().web.Port());

    const double started = WallSeconds();
    game.Tap("Download");
    game.WaitUntil([&] { return game.Sees(kDownloadingText); }, "the downloads");
    game.WaitUntil([&] { return !game.Sees(kDownloadingText); }, "the end of the downloads");
    const double patcher = WallSeconds() - started;

    Figures::Note(fmt::format("{:.0f} MB in {} files: the patcher {:.2f} s, curl {:.2f} s",
                              static_cast<double>(version.bytes) / 1e6, version.names.size(), patcher, curl));
    figures.Add("patch_vs_curl", patcher / curl);
}

}  // namespace halcyra::bench
