/*
 * Links the collectors into a stack through `outer_`, with the newest on top. One mutex guards
 * both the stack and the collected lines.
 */
#include "support/core/logged_errors.h"

#include <mutex>
#include <utility>

namespace halcyra::test {
namespace {

std::mutex mutex;
LoggedErrors* newest = nullptr;

}  // namespace

LoggedErrors::LoggedErrors()
    : listener_([this](LogLevel level, std::string_view line) {
          std::lock_guard lock(mutex);
          if (level == LogLevel::Error && newest == this) lines_.emplace_back(line);
      }) {
    std::lock_guard lock(mutex);
    outer_ = std::exchange(newest, this);
}

LoggedErrors::~LoggedErrors() {
    std::lock_guard lock(mutex);
    // Hands collecting back to the enclosing object, so collectors must end in the reverse order
    // of their making.
    newest = outer_;
}

std::vector<std::string> LoggedErrors::Take() {
    std::lock_guard lock(mutex);
    return std::exchange(lines_, {});
}

}  // namespace halcyra::test
