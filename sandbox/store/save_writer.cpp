#include "sandbox/store/save_writer.h"

#include "base/files.h"
#include "base/log.h"

namespace halcyra::sandbox {

SaveWriter::SaveWriter(std::filesystem::path file) : file_(std::move(file)), thread_([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(mutex_);
        isEnding_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void SaveWriter::Write(std::string text) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(text);
    }
    changed_.notify_all();
}

void SaveWriter::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !isWriting_; });
}

void SaveWriter::Run() {
    // Most requests change nothing that is kept; their text is the last one again, and the disk is spared.
    std::string written;
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return waiting_ || isEnding_; });
        if (!waiting_) return;
        std::string text = std::move(*waiting_);
        waiting_.reset();
        isWriting_ = true;
        lock.unlock();
        if (text != written) {
            try {
                WriteTextFile(file_, text);
                written = std::move(text);
            } catch (const std::exception& error) {
                LogError("sandbox: {}", error.what());
            }
        }
        lock.lock();
        isWriting_ = false;
        changed_.notify_all();
    }
}

}  // namespace halcyra::sandbox
