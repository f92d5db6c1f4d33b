// The folders that tests read from and write to.
#pragma once

#include <filesystem>

namespace halcyra::test {

std::filesystem::path SourceDir();
std::filesystem::path BuildDir();

// A new, private folder that is removed again with its content.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace halcyra::test
