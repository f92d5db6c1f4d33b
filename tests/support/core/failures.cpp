/*
 * Turns a thrown Error into text, and kills a forked writer at its work. The child reports each
 * finished round to the parent as one byte through a pipe.
 */
#include "support/core/failures.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

#include "base/error.h"

namespace halcyra::test {

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& failure) {
        return failure.what();
    }
    return {};
}

int KillWhileWriting(int rounds, const std::function<void(int round)>& write) {
    std::array<int, 2> ends{};
    const pid_t child = pipe(ends.data()) == 0 ? fork() : -1;
    if (child < 0) throw Error("Cannot start a child process");
    char mark = 0;
    if (child == 0) {
        ErrorOf([&] {
            int round = 0;
            do {
                write(round++);
            } while (::write(ends[1], &mark, 1) == 1);
        });
        // Ends the child without the exit handlers and buffered output that it inherited from the
        // test process.
        _exit(1);
    }
    // The read below sees the end of the pipe only when no write end is left open, this copy
    // included.
    close(ends[1]);
    int finished = 0;
    while (read(ends[0], &mark, 1) == 1) {
        // Marks already in the pipe are still counted after the kill, so the result can exceed
        // `rounds`.
        if (++finished == rounds) kill(child, SIGKILL);
    }
    close(ends[0]);
    waitpid(child, nullptr, 0);
    return finished;
}

}  // namespace halcyra::test
