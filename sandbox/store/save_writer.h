// Writes the save file on a thread of its own, so that a slow disk holds up no update of the servers.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace halcyra::sandbox {

class SaveWriter {
public:
    explicit SaveWriter(std::filesystem::path file);
    // Writes what waits first.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // A text that waits while an earlier one is being written is replaced by the next. The file always holds one whole
    // text: each is written aside and renamed. A failure is logged.
    void Write(std::string text);
    // Until every text given so far is in the file.
    void Wait();

private:
    void Run();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> waiting_;
    bool isWriting_ = false;
    bool isEnding_ = false;
    // Last, so that it starts once the rest is made.
    std::thread thread_;
};

}  // namespace halcyra::sandbox
