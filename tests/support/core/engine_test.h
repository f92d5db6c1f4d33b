// The fixture for tests that need a running engine: a stepped clock, a fixed seed and no drawing.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

namespace halcyra::test {

class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameSeconds = 1.0 / 60;

    void Step(int frames = 1);
    // Whole frames, until that much real time has passed.
    void RunFor(double seconds);
    // Builds a template, reported as "test.xml", and puts a copy into the scene.
    static Ref<Node> Spawn(std::string_view xml, Ref<Node> parent = {});

    SteppedClock clock;
    Engine engine{clock, 1};
};

}  // namespace halcyra::test
