// The developer log, which any thread may write to.
#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <source_location>
#include <string_view>

namespace halcyra {

enum class LogLevel { Debug, Info, Warning, Error };

void WriteLog(LogLevel level, std::string_view line);

// Lines below the level stay off the console and out of the file. Listeners hear them all the same.
void SetLogLevel(LogLevel level);
void AlsoLogToFile(const std::filesystem::path& file);

// Hears every line for as long as it lives, on the thread that wrote the line.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback callback_;
};

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

// An error is a defect in the client or its content: it fails any test that did not ask for it.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// The body of a function that is called already and is still to be written. Warns once for each function.
void NotBuilt(std::source_location where = std::source_location::current());

}  // namespace halcyra
