// One broadcast in a small scene and in a large one with the same receivers: the cost should follow the receivers.
#include "base/clock.h"
#include "base/error.h"
#include "bench/figures.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"
#include "engine/scene/node.h"

namespace halcyra::bench {
namespace {

constexpr int kSmallScene = 500;
constexpr int kLargeScene = 50000;
constexpr int kListeners = 20;
// Windows of a hundred nodes each; one in ten is hidden, with a listener of its own among its rows.
constexpr int kWindowSize = 100;
constexpr int kHiddenEvery = 10;
constexpr int kBroadcasts = 20000;
constexpr int kTries = 3;

class Listener final : public Component {
public:
    static void Describe(Type<Listener>& type) { type.Method("OnRefresh", &Listener::OnRefresh); }
    void OnRefresh(int serial) { heard += serial; }
    int64_t heard = 0;
};

// What the rest of the scene carries: components that take other messages.
class Row final : public Component {
public:
    static void Describe(Type<Row>& type) { type.Method("OnSelect", &Row::OnSelect); }
    void OnSelect() { ++selected; }
    int selected = 0;
};

HALCYRA_COMPONENT(Listener);
HALCYRA_COMPONENT(Row);

// A scene of that many nodes with kListeners active listeners. Returns the seconds of one broadcast.
double TimeBroadcast(int nodeCount) {
    SteppedClock clock;
    Engine engine{clock, 1};
    const Ref<Node> root = Node::Create("Root");
    std::vector<Ref<Listener>> listeners;
    int made = 1;
    for (int window = 0; made < nodeCount; ++window) {
        const Ref<Node> frame = Node::Create(fmt::format("Window{}", window), root);
        const bool isHidden = window % kHiddenEvery == kHiddenEvery - 1;
        frame->SetActive(!isHidden);
        ++made;
        for (int row = 1; row < kWindowSize && made < nodeCount; ++row, ++made) {
            const Ref<Node> node = Node::Create(fmt::format("Row{}", row), frame);
            const bool listens = isHidden ? row == 1 : std::ssize(listeners) < kListeners;
            if (!listens) {
                node->Add<Row>();
            } else if (const Ref<Listener> listener = node->Add<Listener>(); !isHidden) {
                listeners.push_back(listener);
            }
        }
    }
    engine.RunFrame();
    if (std::ssize(listeners) != kListeners) throw Error("the scene is too small for its listeners");

    // The fastest of a few runs, since the machine may be busy with other work.
    double seconds = 1;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const double started = ThreadSeconds();
        for (int serial = 0; serial < kBroadcasts; ++serial) Broadcast("OnRefresh", 1);
        seconds = std::min(seconds, (ThreadSeconds() - started) / kBroadcasts);
    }
    for (const Ref<Listener>& listener : listeners) {
        if (listener->heard != int64_t{kBroadcasts} * kTries) throw Error("a listener missed a broadcast");
    }
    root->DestroyNow();
    engine.RunFrame();
    return seconds;
}

}  // namespace

void MeasureBroadcast(Figures& figures) {
    const double small = TimeBroadcast(kSmallScene);
    const double large = TimeBroadcast(kLargeScene);
    Figures::Note(fmt::format("broadcast to {} listeners: {:.2f} us among {} nodes, {:.2f} us among {}", kListeners,
                              small * 1e6, kSmallScene, large * 1e6, kLargeScene));
    figures.Add("broadcast_growth", large / small);
}

}  // namespace halcyra::bench
