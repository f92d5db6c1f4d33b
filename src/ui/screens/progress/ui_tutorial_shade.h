// The shade of a tutorial page: it dims the screens below everywhere except inside the frame that the step shows, so
// that the player sees the framed control at its full brightness.
#pragma once

#include <vector>

#include "engine/ui/sprite.h"

namespace halcyra {

class UITutorialShade : public Sprite {
public:
    static void Describe(Type<UITutorialShade>& type);

    // The frame whose rectangle is left bright while it shows; none, or anything but a plain frame, dims everything.
    void LightUp(Ref<Node> subject) { subject_ = std::move(subject); }
    // The parts of the shade's rectangle that are dimmed, in its own space: all of it, less the shown subject.
    std::vector<Rect> Pieces() const;

    void Paint(Painter& painter) override;

private:
    Ref<Node> subject_;
};

// The rectangle `whole` less the `holes`, as rectangles that do not overlap: bands from bottom to top, each cut by the
// holes that cross it.
std::vector<Rect> CutHoles(const Rect& whole, const std::vector<Rect>& holes);

}  // namespace halcyra
