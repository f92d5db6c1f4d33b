// Whole-file reading and writing. Failures throw a FileError that names the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace halcyra {

// A file that could not be read or written, with the system's reason.
class FileError : public Error {
public:
    FileError(const std::filesystem::path& file, int code);

    // The disk, or the owner's share of it, has no room left.
    bool IsOutOfSpace() const;

    std::filesystem::path file;
    int code;
};

enum class FileReaders { Everyone, OwnerOnly };
// Whether a write waits until the disk holds it. A file that its reader checks whole, and that can be had again, can
// go without: after a power loss it reads as damaged at worst, never as another good file.
enum class FileFlush { Wait, Skip };

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

Bytes ReadFile(const std::filesystem::path& file);
std::string ReadTextFile(const std::filesystem::path& file);

// Writes aside and renames, so the file holds the old content or the new whenever the process dies.
// Missing folders are made.
void WriteFile(const std::filesystem::path& file, ByteView content, FileReaders readers = FileReaders::Everyone,
               FileFlush flush = FileFlush::Wait);
void WriteTextFile(const std::filesystem::path& file, std::string_view content,
                   FileReaders readers = FileReaders::Everyone, FileFlush flush = FileFlush::Wait);

}  // namespace halcyra
