// Text written line by line into memory and then into its file at once, so that a failed write is an error and
// never a partial file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace halcyra {

class TextWriter {
public:
    explicit TextWriter(std::filesystem::path file) : file_(std::move(file)) {}

    void WriteLine(std::string_view line = {});
    // Throws a FileError when the file cannot be written. Writing after the close is an error too.
    void Close();

    const std::filesystem::path& File() const { return file_; }
    const std::string& Text() const { return text_; }
    bool IsClosed() const { return closed_; }

private:
    std::filesystem::path file_;
    std::string text_;
    bool closed_ = false;
};

}  // namespace halcyra
