/*
 * Checks that reading a singleton before any exists makes one on a temporary node, and that a
 * component added later waits, uninitialised, until that node is destroyed.
 */
#include "data/mono_singleton.h"

#include "support/core/engine_test.h"

namespace halcyra {
namespace {

class Counter : public MonoSingleton<Counter> {
public:
    int inits = 0;

private:
    void Init() override { ++inits; }
};

using MonoSingletons = test::EngineTest;

TEST_F(MonoSingletons, TheFirstIsTheInstanceAndAnotherTakesOverWhenItGoes) {
    EXPECT_FALSE(Counter::isInstance);
    EXPECT_EQ(Counter::instance->GetNode().Name(), "Temp Instance of Counter");
    const Ref<Counter> second = Node::Create("second")->Add<Counter>();
    EXPECT_EQ(Counter::instance->inits, 1);
    EXPECT_EQ(second->inits, 0);

    // Init runs on the second only at the takeover, so its count goes from 0 to 1 here.
    Counter::instance->GetNode().DestroyNow();
    EXPECT_EQ(Ref<Counter>(Counter::instance), second);
    EXPECT_EQ(second->inits, 1);
}

}  // namespace
}  // namespace halcyra
