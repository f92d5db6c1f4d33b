// The fixture for tests of widgets and single screens: an engine with the packed content, a canvas and a player.
#pragma once

#include "engine/ui/canvas.h"
#include "support/core/engine_test.h"
#include "support/core/packed_content.h"
#include "support/core/player.h"

namespace halcyra::test {

class WidgetTest : public EngineTest, public Player {
protected:
    using EngineTest::kFrameSeconds;

    WidgetTest() {
        MountPackedContent();
        canvas->Add<Canvas>();
    }

    void Step(int frames = 1) override { EngineTest::Step(frames); }

    // Builds a template and shows it on the canvas.
    Ref<Node> Show(std::string_view xml) { return Spawn(xml, canvas); }
    template <class T>
    Ref<T> Named(std::string_view name) {
        return canvas->FindInTree(name)->Get<T>();
    }

    Ref<Node> canvas = Node::Create("Canvas");
};

}  // namespace halcyra::test
