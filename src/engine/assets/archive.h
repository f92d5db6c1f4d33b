// The file form of a bundle: a zip file whose entries are looked up by asset path, ignoring case.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace halcyra {

// The undecoded content of one asset.
struct AssetFile {
    std::string path;
    // What an error message should call it: its source file where that is known, else the bundle and the path.
    std::string origin;
    std::string bytes;
};

// Lower case with forward slashes: the form in which asset paths are compared.
std::string NormalizeAssetPath(std::string_view path);

class Archive {
public:
    // Both throw an Error that names a damaged file, or one with an entry name that points outside it.
    static Archive Open(const std::filesystem::path& file);
    static Archive FromBytes(std::string bytes, std::string name);
    // The same entries always give the same bytes, so that an unchanged bundle keeps its hash.
    static std::string Write(std::vector<AssetFile> entries);

    // Without entries.
    Archive();
    Archive(Archive&&) noexcept;
    Archive& operator=(Archive&&) noexcept;
    ~Archive();

    bool Contains(std::string_view path) const;
    // Nothing for an absent entry; a damaged one throws.
    std::optional<AssetFile> Read(std::string_view path) const;
    // Normalised and sorted.
    std::vector<std::string> Paths() const;

private:
    struct Zip;
    Archive(std::unique_ptr<Zip> zip, std::string name);

    std::unique_ptr<Zip> zip_;
    std::string name_;
    std::map<std::string, std::uint64_t> indexByPath_;
};

}  // namespace halcyra
