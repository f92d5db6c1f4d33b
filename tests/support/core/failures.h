// Ways to provoke and inspect failures.
#pragma once

#include <functional>
#include <string>

namespace halcyra::test {

// The message of the Error that the action throws; "" when it throws none.
std::string ErrorOf(const std::function<void()>& action);

// Runs `write` in a child process for rounds 0, 1, 2 and so on, and kills it in mid-stride some time after
// `rounds` of them. Gives the number of rounds that are known to have finished.
int KillWhileWriting(int rounds, const std::function<void(int round)>& write);

}  // namespace halcyra::test
