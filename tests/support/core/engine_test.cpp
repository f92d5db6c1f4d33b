/*
 * Moves the stepped clock and the engine on together, one sixtieth of a second a frame, and builds
 * nodes from XML text.
 */
#include "support/core/engine_test.h"

#include "engine/scene/template.h"

namespace halcyra::test {

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        clock.Advance(kFrameSeconds);
        engine.RunFrame();
    }
}

void EngineTest::RunFor(double seconds) {
    // Rounds to the nearest whole frame: 0.5 s is 30 frames.
    Step(RoundHalfEven(seconds / kFrameSeconds));
}

Ref<Node> EngineTest::Spawn(std::string_view xml, Ref<Node> parent) {
    return Instantiate(BuildTemplate(ParseXml(xml, "test.xml")), parent);
}

}  // namespace halcyra::test
