// Makes a test independent of how fast the sockets are.
#pragma once

namespace halcyra::test {

// Returns once every web request is done and every byte between this process's own sockets has arrived.
void WaitForTraffic();

}  // namespace halcyra::test
