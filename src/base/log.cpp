/*
 * Sends each line to one logger and then to the listeners. Every entry point takes the lock of the
 * single LogState, which is made on first use, and all lines go through WriteLog.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <set>
#include <vector>

namespace halcyra {
namespace {

constexpr size_t kLogFileBytes = 4 << 20;
constexpr size_t kOldLogFiles = 1;
constexpr const char* kPattern = "%H:%M:%S.%e %^%-7l%$ %v";

struct LogState {
    LogState() {
        logger.set_pattern(kPattern);
        logger.flush_on(spdlog::level::info);
    }

    // Recursive, because AlsoLogToFile and NotBuilt call WriteLog while they hold it. The _st
    // sinks do no locking of their own and rely on it.
    std::recursive_mutex mutex;
    spdlog::logger logger{"halcyra", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    // Addresses of the callback_ members, which is why a LogListener cannot be copied or moved.
    std::vector<const LogListener::Callback*> listeners;
    std::set<std::string> notBuilt;
};

LogState& State() {
    // Never destroyed, so that destructors of statics can still log.
    static auto* state = new LogState;
    return *state;
}

spdlog::level::level_enum ToLibraryLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: break;
    }
    return spdlog::level::err;
}

}  // namespace

void WriteLog(LogLevel level, std::string_view line) {
    std::lock_guard lock(State().mutex);
    State().logger.log(ToLibraryLevel(level), spdlog::string_view_t(line.data(), line.size()));
    // The lock is still held, so a slow callback holds up every other thread that logs.
    for (const auto* listener : State().listeners) {
        (*listener)(level, line);
    }
}

void SetLogLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().logger.set_level(ToLibraryLevel(level));
}

void AlsoLogToFile(const std::filesystem::path& file) {
    std::lock_guard lock(State().mutex);
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kLogFileBytes, kOldLogFiles);
        // The logger's pattern was given only to the sinks it had at the start, so this one needs
        // its own.
        sink->set_pattern(kPattern);
        State().logger.sinks().push_back(std::move(sink));
    } catch (const spdlog::spdlog_ex& failure) {
        LogWarning("No log file: {}", failure.what());
    }
}

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
    std::lock_guard lock(State().mutex);
    State().listeners.push_back(&callback_);
}

LogListener::~LogListener() {
    std::lock_guard lock(State().mutex);
    std::erase(State().listeners, &callback_);
}

void NotBuilt(std::source_location where) {
    std::lock_guard lock(State().mutex);
    // insert tells whether the name is new, so repeats drop to Debug.
    const bool first = State().notBuilt.insert(where.function_name()).second;
    WriteLog(first ? LogLevel::Warning : LogLevel::Debug, fmt::format("NotBuilt: {}", where.function_name()));
}

}  // namespace halcyra
