#include <gtest/gtest.h>

#include <optional>

#include "base/log.h"
#include "engine/scene/global.h"
#include "support/core/logged_errors.h"

namespace {

// Fails any test that logs an error it did not ask for, and gives each test fresh globals.
class TestWatcher : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { errors_.emplace(); }

    void OnTestEnd(const testing::TestInfo&) override {
        halcyra::DestroyGlobals();
        for (const std::string& line : errors_->Take()) ADD_FAILURE() << "An error was logged: " << line;
        errors_.reset();
    }

    std::optional<halcyra::test::LoggedErrors> errors_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    halcyra::SetLogLevel(halcyra::LogLevel::Warning);
    testing::UnitTest::GetInstance()->listeners().Append(new TestWatcher);
    return RUN_ALL_TESTS();
}
