/*
 * Feeds chat and event packets to the client as literal bytes and checks which lines the shared
 * ChatManager keeps. Texts travel as little-endian UTF-16, so 98b0 is U+B098. The list belongs to
 * a singleton, so the fixture empties it before each test.
 */
#include "net/protocol/packet_ids.h"
#include "support/wire_test.h"
#include "world/social/chat_manager.h"

namespace halcyra::test {
namespace {

class ChatAnswers : public WireTest {
protected:
    ChatAnswers() {
        UseSampleContent();
        ChatManager::instance->Clear();
    }

    std::string LastLine() const {
        // An empty list gives "none", so a missing line fails the comparison instead of calling
        // back() on nothing.
        const auto& lines = ChatManager::instance->chatList();
        return lines.empty() ? "none" : lines.back().msg;
    }
};

TEST_F(ChatAnswers, ALineAndAnEventLandInTheChat) {
    // Channel 0, "나" and "hi", each text ending in a zero unit.
    Receive(G2C_R_CHAT, "00 98b0 0000 6800 6900 0000");
    ASSERT_EQ(ChatManager::instance->chatList().size(), 1u);
    EXPECT_EQ(ChatManager::instance->chatList().back().name, "나");
    EXPECT_EQ(LastLine(), "hi [-][FF]");

    // 30002: a name, then a number.
    Receive(G2C_MESSAGE, "32750000 4100 0000 03000000");
    EXPECT_EQ(LastLine(), "[ffffff][System] A님이 3번째로 도착했습니다. [-][FF][-]");
    EXPECT_TRUE(ChatManager::instance->chatList().back().isServerMsg);
}

TEST_F(ChatAnswers, AnUnknownEventReadsNothingFurther) {
    // 3f420f00 is 999999, an id without an event, and no line comes of it.
    Receive(G2C_MESSAGE, "3f420f00 4100 0000");
    Receive(G2C_R_CHAT, "09 4100 0000 6800 0000");
    EXPECT_TRUE(ChatManager::instance->chatList().empty());
}

}  // namespace
}  // namespace halcyra::test
