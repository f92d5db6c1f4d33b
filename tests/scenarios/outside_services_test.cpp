// The buttons of services that live outside the game: the community forum, the help desk and the policy pages.
#include <gtest/gtest.h>

#include "support/game_test.h"

namespace halcyra::test {
namespace {

constexpr const char* kUnavailable = "아직 이용할 수 없습니다.";

class OutsideServices : public GameTest {
protected:
    // The configuration of the local servers names no address for them, and this platform has no forum.
    void ExpectTheButtonSaysSo(std::string_view button) {
        SCOPED_TRACE(button);
        Tap(button);
        WaitFor(kUnavailable, 2);
        WaitUntil([&] { return !Sees(kUnavailable); }, "the toast gone", 5);
    }
};

TEST_F(OutsideServices, AButtonWhoseServiceIsMissingSaysSo) {
    EnterWorld({.level = 30});
    ExpectTheButtonSaysSo("Btn_Forum");
    Tap("Btn_Menu");
    ExpectTheButtonSaysSo("Btn_forum");
    Tap("Btn_option");
    Tap("계정");
    for (const char* button : {"고객센터", "커뮤니티", "이용약관", "개인정보처리방침"}) ExpectTheButtonSaysSo(button);
}

}  // namespace
}  // namespace halcyra::test
