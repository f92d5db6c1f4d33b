/*
 * Keeps each bundle version as a file at folder/name/hash, so the versions of one bundle lie side
 * by side in one directory. The hash is both file name and check: Store compares it before
 * writing, and Holds computes it again from the disk. Space is measured by walking the folder each
 * time, not by a running count.
 */
#include "engine/assets/bundle_cache.h"

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fmt/format.h>

#include "base/error.h"
#include "base/files.h"
#include "engine/assets/manifest.h"

namespace halcyra {

namespace fs = std::filesystem;

fs::path BundleCache::PathOf(std::string_view name, ContentHash hash) const {
    if (!IsPlainName(name)) {
        throw Error(fmt::format("\"{}\" is not a plain bundle name", name));
    }
    return folder_ / name / hash.ToString();
}

bool BundleCache::Holds(std::string_view name, ContentHash hash) const {
    // Outside the try, so that a name that is not plain throws instead of counting as an absent
    // copy.
    const fs::path file = PathOf(name, hash);
    try {
        return ContentHash::Of(ReadTextFile(file)) == hash;
    } catch (const Error&) {
        return false;
    }
}

void BundleCache::Store(std::string_view name, ContentHash hash, std::string_view bytes) {
    const fs::path file = PathOf(name, hash);
    if (ContentHash::Of(bytes) != hash) {
        throw Error::In(name, "the download does not match its hash");
    }
    // With a limit of 100 and 90 occupied, 10 more bytes still fit and 11 do not.
    if (limit_ && OccupiedSpace() + bytes.size() > *limit_) throw FileError(file, ENOSPC);
    // Holds reads every copy through, so a copy that a power loss damaged is fetched again.
    WriteTextFile(file, bytes, FileReaders::Everyone, FileFlush::Skip);
}

void BundleCache::RemoveOtherVersions(std::string_view name, ContentHash kept) {
    const fs::path keptFile = PathOf(name, kept);
    std::error_code ignored;
    // Listed in full before anything is removed, so the directory does not change under the
    // iterator. A missing folder gives an empty list.
    const std::vector<fs::path> versions(fs::directory_iterator(keptFile.parent_path(), ignored), {});
    for (const fs::path& version : versions) {
        if (version != keptFile) {
            fs::remove(version, ignored);
        }
    }
}

std::optional<std::uint64_t> BundleCache::FreeSpace() const {
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) return std::nullopt;
    const fs::space_info disk = fs::space(folder_, error);
    if (error) return std::nullopt;
    // The inner min keeps the unsigned subtraction from wrapping: with a limit of 100 and 120
    // occupied, 0 is left.
    return limit_ ? std::min(disk.available, *limit_ - std::min(*limit_, OccupiedSpace())) : disk.available;
}

std::uint64_t BundleCache::OccupiedSpace() const {
    std::uint64_t total = 0;
    std::error_code ignored;
    // Other threads may be storing meanwhile: a file that is renamed or gone as it is counted counts nothing.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_, ignored)) {
        const std::uintmax_t size = entry.is_regular_file(ignored) ? entry.file_size(ignored) : 0;
        // On failure file_size returns the largest possible number, which must not reach the
        // total.
        total += ignored ? 0 : size;
    }
    return total;
}

}  // namespace halcyra
