/*
 * Moves a body frame by frame and compares the packets sent with the expected bytes, in which
 * positions are tenths: 2 units go out as 0x14, which is 20.
 */
#include "net/world/network_object_pc.h"
#include "support/wire_test.h"

namespace halcyra::test {
namespace {

using MoveReportsTest = WireTest;

TEST_F(MoveReportsTest, ReportsByTimeAndDistanceAndStopsOnce) {
    const Ref<Node> body = Node::Create("Player");
    const auto reporter = body->Add<NetworkObjectPC>();
    const auto stepTo = [&](float x) {
        body->SetPosition({x, 0, 0});
        Step();
    };
    RunFor(1);
    EXPECT_TRUE(Sent(""));

    stepTo(0.5f);
    EXPECT_TRUE(Sent("1300 14 0000 05000000 00000000 00000000 0000"));
    stepTo(1);
    EXPECT_TRUE(Sent(""));
    // The body is now 1.5 units from the last reported spot, 0.5, which is enough to report at
    // once.
    stepTo(2);
    EXPECT_TRUE(Sent("1300 14 0000 14000000 00000000 00000000 0000"));
    RunFor(1);
    EXPECT_TRUE(Sent("1300 14 0004 14000000 00000000 00000000 0000"));

    reporter->isPause = true;
    stepTo(50);
    EXPECT_TRUE(Sent(""));
}

}  // namespace
}  // namespace halcyra::test
