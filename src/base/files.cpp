/*
 * Reads and writes whole files through POSIX calls, turning errno into a FileError. A write goes
 * to a temporary neighbour, is flushed unless the caller skips that, and is then renamed over the
 * target, so a failed write leaves the old file as it was.
 */
#include "base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "base/error.h"

namespace halcyra {
namespace {

// Call it before anything else that can set errno.
[[noreturn]] void ThrowLastFailure(const std::filesystem::path& file) {
    throw FileError(file, errno);
}

// The process's umask still narrows this when the file is created.
constexpr mode_t kEveryone = 0666;
constexpr mode_t kOwnerOnly = 0600;

class Descriptor {
public:
    // A failed open leaves a negative number, which the user of the object must test; O_CLOEXEC
    // keeps programs started by exec from inheriting the descriptor.
    Descriptor(const std::filesystem::path& file, int flags, mode_t mode = kEveryone)
        : number_(open(file.c_str(), flags | O_CLOEXEC, mode)) {}
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Number() const { return number_; }

private:
    int number_;
};

bool WriteAndFlush(const std::filesystem::path& file, ByteView content, mode_t mode, FileFlush flush) {
    const Descriptor output(file, O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (output.Number() < 0) return false;
    // A copy left aside by an earlier death keeps its own mode through O_TRUNC.
    if (mode == kOwnerOnly && fchmod(output.Number(), mode) != 0) return false;
    while (!content.empty()) {
        // write may take only part of the content, and the retry covers a signal that interrupts
        // it.
        const ssize_t written = TEMP_FAILURE_RETRY(write(output.Number(), content.data(), content.size()));
        if (written < 0) return false;
        content = content.subspan(written);
    }
    return flush == FileFlush::Skip || fdatasync(output.Number()) == 0;
}

}  // namespace

FileError::FileError(const std::filesystem::path& file, int code)
    : Error(Error::In(file.string(), std::generic_category().message(code))), file(file), code(code) {}

bool FileError::IsOutOfSpace() const {
    return code == ENOSPC || code == EDQUOT;
}

Bytes ReadFile(const std::filesystem::path& file) {
    const Descriptor input(file, O_RDONLY);
    if (input.Number() < 0) ThrowLastFailure(file);
    Bytes content;
    std::array<uint8_t, 1 << 16> block;
    // 0 ends the loop at the end of the file; -1 counts as true and reaches the throw.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(input.Number(), block.data(), block.size()))) {
        if (count < 0) ThrowLastFailure(file);
        content.insert(content.end(), block.begin(), block.begin() + count);
    }
    return content;
}

std::string ReadTextFile(const std::filesystem::path& file) {
    return std::string(AsText(ReadFile(file)));
}

void WriteFile(const std::filesystem::path& file, ByteView content, FileReaders readers, FileFlush flush) {
    std::error_code ignored;  // A folder that could not be made shows when the file is opened.
    std::filesystem::create_directories(file.parent_path(), ignored);
    // The same folder keeps the rename within one file system, and the thread id keeps two
    // threads' copies apart, as in save.txt.4211.tmp.
    const std::string aside = fmt::format("{}.{}.tmp", file.string(), gettid());
    const mode_t mode = readers == FileReaders::OwnerOnly ? kOwnerOnly : kEveryone;
    if (!WriteAndFlush(aside, content, mode, flush) || rename(aside.c_str(), file.c_str()) != 0) {
        // unlink can overwrite errno, so the reason is kept across it.
        const int failure = errno;
        unlink(aside.c_str());
        errno = failure;
        ThrowLastFailure(file);
    }
}

void WriteTextFile(const std::filesystem::path& file, std::string_view content, FileReaders readers, FileFlush flush) {
    WriteFile(file, AsBytes(content), readers, flush);
}

}  // namespace halcyra
