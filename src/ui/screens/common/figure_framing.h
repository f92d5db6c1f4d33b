// Keeps the whole of a figure on a stand inside the model view that shows it: whatever it wears or holds, and however
// far its weapon swings as it stands, the camera stands back from its place in the template as far as the figure's
// reach asks for, and no further. The figure is measured again when its look or the view's size changes, and not as the
// player turns it: it turns in place, at one size, and what it holds may then reach past the view's edge, which cuts
// it. It goes on the model view, whose camera it moves, or on a camera that draws the figure in a scene of its own:
//
//     <ModelView size="212 fill" camera="FigureCamera">
//       <Component type="FigureFraming" stand="Stand" clearOf="Reset"/>
//
// Buttons that the page lays over the view are kept clear in the same way: the camera stands back until nothing of the
// figure lies under a shown one, nor between it and the nearer of the view's top and bottom edges (a spear that rises
// past a button in a top corner goes behind it on its way out).
//       ...
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace halcyra {

class Camera;
class Mesh;
class Widget;

class FigureFraming : public Component {
public:
    static void Describe(Type<FigureFraming>& type);

    // How far the camera stands behind its place in the template, along its line of sight; 0 while the figure fits.
    float StandOff() const { return standOff_; }

    // Its first shown child is the figure.
    Ref<Node> stand;
    // Widgets over the view that the figure keeps out from under while they are shown.
    std::vector<Ref<Widget>> clearOf;

protected:
    // After the view has its size and the figure its look.
    void LateUpdate() override;

private:
    struct Look {
        std::vector<const Mesh*> meshes;
        Vec2 viewSize{0};
        // In the view's own space, from its bottom left corner, stretched to the nearer of its top and bottom edges.
        std::vector<Rect> kept;
        bool operator==(const Look&) const = default;
    };

    Camera* FramingCamera() const;
    std::vector<Rect> KeptClear(const Vec2& viewSize) const;
    void Frame();

    Look framed_;
    std::optional<Vec3> home_;
    float standOff_ = 0;
};

}  // namespace halcyra
