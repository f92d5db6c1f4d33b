#include "base/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "base/error.h"

namespace halcyra {
namespace {

[[noreturn]] void ThrowLastFailure(const std::filesystem::path& file) {
    throw Error::In(file.string(), std::generic_category().message(errno));
}

class Descriptor {
public:
    Descriptor(const std::filesystem::path& file, int flags) : number_(open(file.c_str(), flags | O_CLOEXEC, 0666)) {}
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Number() const { return number_; }

private:
    int number_;
};

bool WriteAndFlush(const std::filesystem::path& file, ByteView content) {
    const Descriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (output.Number() < 0) return false;
    while (!content.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(write(output.Number(), content.data(), content.size()));
        if (written < 0) return false;
        content = content.subspan(written);
    }
    return fdatasync(output.Number()) == 0;
}

}  // namespace

Bytes ReadFile(const std::filesystem::path& file) {
    const Descriptor input(file, O_RDONLY);
    if (input.Number() < 0) ThrowLastFailure(file);
    Bytes content;
    std::array<uint8_t, 1 << 16> block;
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(input.Number(), block.data(), block.size()))) {
        if (count < 0) ThrowLastFailure(file);
        content.insert(content.end(), block.begin(), block.begin() + count);
    }
    return content;
}

std::string ReadTextFile(const std::filesystem::path& file) {
    return std::string(AsText(ReadFile(file)));
}

void WriteFile(const std::filesystem::path& file, ByteView content) {
    std::error_code ignored;  // A folder that could not be made shows when the file is opened.
    std::filesystem::create_directories(file.parent_path(), ignored);
    const std::string aside = fmt::format("{}.{}.tmp", file.string(), gettid());
    if (!WriteAndFlush(aside, content) || rename(aside.c_str(), file.c_str()) != 0) {
        const int failure = errno;
        unlink(aside.c_str());
        errno = failure;
        ThrowLastFailure(file);
    }
}

void WriteTextFile(const std::filesystem::path& file, std::string_view content) {
    WriteFile(file, AsBytes(content));
}

}  // namespace halcyra
