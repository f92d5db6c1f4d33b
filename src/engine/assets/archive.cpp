/*
 * Reads and writes bundles as zip files through libzip. Opening one, from disk or from memory,
 * goes through OpenSource into the private constructor, which checks each entry name and maps its
 * normalised path to the entry's number; lookups then use that map alone. Write goes the other
 * way: it sorts the entries, adds them to an archive in memory and reads the finished bytes back.
 * An asset's origin travels as the comment of its zip entry, so that errors can still name the
 * source file after packing.
 */
#include "engine/assets/archive.h"

#include <zip.h>

#include <algorithm>

#include <fmt/format.h>

#include "base/error.h"

namespace halcyra {
namespace {

constexpr std::uint64_t kMaxEntryBytes = 512u << 20;
constexpr std::size_t kReadChunkBytes = 1u << 20;
constexpr std::uint32_t kFastCompression = 1;
// 1980-01-01 00:00 in the archive's own date fields.
constexpr std::uint16_t kFixedDate = (1 << 5) | 1;

using ZipHandle = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using SourceHandle = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;

bool StaysInside(const std::string& path) {
    // The added slashes let one search find ".." as a whole segment at either end too: ".." and
    // "a/../b" climb, "a..b" does not. Only forward slashes are looked for, so the path must be
    // normalised first.
    const bool climbs = ("/" + path + "/").find("/../") != std::string::npos;
    return !path.empty() && !path.starts_with('/') && !climbs && path.find(':') == std::string::npos;
}

// The handle takes over the source.
ZipHandle OpenSource(zip_source_t* source, int flags, const std::string& name) {
    if (!source) {
        throw Error::In(name, "cannot be opened");
    }
    zip_error_t error;
    zip_error_init(&error);
    ZipHandle zip(zip_open_from_source(source, flags, &error), zip_discard);
    // Copied before zip_error_fini, which frees the text that the library returned.
    const std::string reason = zip ? "" : zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!zip) {
        // A failed open leaves the source with the caller; after a successful one the archive owns
        // it.
        zip_source_free(source);
        throw Error(fmt::format("{}: not a readable bundle ({})", name, reason));
    }
    return zip;
}

void AddEntry(zip_t* zip, const AssetFile& entry) {
    if (!StaysInside(NormalizeAssetPath(entry.path))) {
        throw Error(fmt::format("{}: the asset path \"{}\" points outside its bundle", entry.origin, entry.path));
    }
    // The final 0 means that the library neither copies nor frees the bytes. It reads them in
    // zip_close, so the entries must live until then.
    zip_source_t* source = zip_source_buffer(zip, entry.bytes.data(), entry.bytes.size(), 0);
    const zip_int64_t index = zip_file_add(zip, entry.path.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive owns the source only once the entry has been added. Adding a name that is
    // already there fails, as no overwriting is asked for.
    if (index < 0) {
        zip_source_free(source);
        throw Error(fmt::format("{}: cannot add \"{}\" ({})", entry.origin, entry.path, zip_strerror(zip)));
    }
    zip_set_file_compression(zip, index, ZIP_CM_DEFLATE, kFastCompression);
    // Without a fixed date the time of writing would get into the bytes, and equal entries would
    // give different bundles.
    zip_file_set_dostime(zip, index, 0, kFixedDate, 0);
    zip_file_set_comment(zip, index, entry.origin.data(), static_cast<zip_uint16_t>(entry.origin.size()),
                         ZIP_FL_ENC_UTF_8);
}

std::string ReadWhole(zip_source_t* source) {
    zip_stat_t status;
    zip_stat_init(&status);
    if (zip_source_stat(source, &status) < 0 || zip_source_open(source) < 0) {
        throw Error("Cannot read back a bundle");
    }
    // Write has closed the archive before this, so the source holds the complete file and knows
    // its size.
    std::string bytes(status.size, '\0');
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

}  // namespace

struct Archive::Zip {
    std::string bytes;
    // Declared after the bytes and so destroyed before them, because the archive reads from them
    // without a copy.
    ZipHandle handle{nullptr, zip_discard};
};

std::string NormalizeAssetPath(std::string_view path) {
    std::string normal(path);
    for (char& letter : normal) {
        if (letter == '\\') {
            letter = '/';
        } else if (letter >= 'A' && letter <= 'Z') {
            // Only the letters A to Z change, whatever the locale: "Cards\Back.PNG" becomes
            // "cards/back.png".
            letter += 'a' - 'A';
        }
    }
    return normal;
}

Archive Archive::Open(const std::filesystem::path& file) {
    auto zip = std::make_unique<Zip>();
    zip->handle = OpenSource(zip_source_file_create(file.c_str(), 0, -1, nullptr), ZIP_RDONLY, file.string());
    return Archive(std::move(zip), file.string());
}

Archive Archive::FromBytes(std::string bytes, std::string name) {
    if (bytes.empty()) {
        throw Error::In(name, "not a readable bundle (it is empty)");
    }
    auto zip = std::make_unique<Zip>(std::move(bytes));
    // The address is taken after the bytes have moved to their final place, since moving a short
    // string changes where its characters are. The Zip lives on the heap, so moving the Archive
    // later leaves them there.
    zip_source_t* source = zip_source_buffer_create(zip->bytes.data(), zip->bytes.size(), 0, nullptr);
    zip->handle = OpenSource(source, ZIP_RDONLY, name);
    return Archive(std::move(zip), std::move(name));
}

std::string Archive::Write(std::vector<AssetFile> entries) {
    // The order in which the caller lists the entries must not show in the bytes.
    std::ranges::sort(entries, {}, &AssetFile::path);
    const SourceHandle output(zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // Closing the archive gives up one reference to the source. This second one, which `output`
    // releases, keeps the written bytes for ReadWhole.
    zip_source_keep(output.get());
    ZipHandle zip = OpenSource(output.get(), ZIP_TRUNCATE, "a new bundle");
    for (const AssetFile& entry : entries) {
        AddEntry(zip.get(), entry);
    }
    // The library writes no file for an archive without entries, so there would be nothing to read
    // back. When closing fails the handle still owns the archive, which lets the message ask it
    // for the reason.
    if (entries.empty() || zip_close(zip.get()) < 0) {
        throw Error(fmt::format("Cannot write a bundle of {} assets ({})", entries.size(), zip_strerror(zip.get())));
    }
    std::ignore = zip.release();  // Closing has freed it.
    return ReadWhole(output.get());
}

Archive::Archive(std::unique_ptr<Zip> zip, std::string name) : zip_(std::move(zip)), name_(std::move(name)) {
    const zip_int64_t count = zip_get_num_entries(zip_->handle.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* entryName = zip_get_name(zip_->handle.get(), index, ZIP_FL_ENC_RAW);
        // A missing name becomes an empty path, which the check below refuses.
        const std::string path = NormalizeAssetPath(entryName ? entryName : "");
        if (!StaysInside(path)) {
            throw Error(fmt::format("{}: the entry \"{}\" points outside the bundle", name_, path));
        }
        // When two names differ only in case or slashes, the first entry is kept.
        indexByPath_.emplace(path, index);
    }
}

// These are defined here because destroying the pointer needs the complete Zip. An archive made
// this way has no Zip at all; its empty index makes Read return before it would use one.
Archive::Archive() = default;
Archive::Archive(Archive&&) noexcept = default;
Archive& Archive::operator=(Archive&&) noexcept = default;
Archive::~Archive() = default;

bool Archive::Contains(std::string_view path) const {
    return indexByPath_.contains(NormalizeAssetPath(path));
}

std::optional<AssetFile> Archive::Read(std::string_view path) const {
    const auto found = indexByPath_.find(NormalizeAssetPath(path));
    if (found == indexByPath_.end()) {
        return std::nullopt;
    }
    zip_t* zip = zip_->handle.get();
    const std::uint64_t index = found->second;
    const auto damaged = [&] { return Error(fmt::format("{}: the asset \"{}\" is damaged", name_, path)); };

    zip_stat_t status;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> entry(zip_fopen_index(zip, index, 0), zip_fclose);
    // The limit is checked before any memory is set aside for the content.
    if (!entry || zip_stat_index(zip, index, 0, &status) < 0 || status.size > kMaxEntryBytes) {
        throw damaged();
    }
    // The path keeps the spelling stored in the bundle, not the one that was asked for.
    AssetFile file{status.name, name_ + ":" + status.name, {}};
    // The size in the directory is only a claim: the bytes grow as they come out, so that a small damaged bundle
    // cannot ask for half a gigabyte.
    while (file.bytes.size() < status.size) {
        const std::size_t offset = file.bytes.size();
        // An entry of 2.5 MiB comes in steps of 1, 1 and 0.5 MiB. A step that gives fewer bytes
        // than wanted means damage.
        const std::size_t wanted = std::min<std::uint64_t>(kReadChunkBytes, status.size - offset);
        file.bytes.resize(offset + wanted);
        if (zip_fread(entry.get(), file.bytes.data() + offset, wanted) != static_cast<zip_int64_t>(wanted)) {
            throw damaged();
        }
    }
    // The checksum is only verified by the read that finds the end.
    char beyondEnd = 0;
    // Only 0 is a proper end: 1 means more data than the directory states, and -1 a failure such
    // as a wrong checksum.
    if (zip_fread(entry.get(), &beyondEnd, 1) != 0) {
        throw damaged();
    }
    if (const char* source = zip_file_get_comment(zip, index, nullptr, ZIP_FL_ENC_RAW); source && *source) {
        file.origin = source;
    }
    return file;
}

std::vector<std::string> Archive::Paths() const {
    std::vector<std::string> paths;
    paths.reserve(indexByPath_.size());
    for (const auto& [path, index] : indexByPath_) {
        paths.push_back(path);
    }
    return paths;
}

}  // namespace halcyra

#if __has_feature(thread_sanitizer)
// The zip library converts dates, under a lock inside the C library that the sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {
    // The sanitizer's runtime calls this function by its name and leaves out race reports that
    // match the pattern.
    return "race:tzset_internal\n";
}
#endif
