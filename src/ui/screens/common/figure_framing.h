// Keeps the whole of a figure on a stand inside the model view that shows it: whatever it wears or holds, and however
// far its weapon swings as it stands, the camera stands back from its place in the template as far as the figure's
// reach asks for, and no further. The figure is measured again when its look or the view's size changes, and not as the
// player turns it: it turns in place, at one size, and what it holds may then reach past the view's edge, which cuts
// it. It goes on the model view, whose camera it moves, or on a camera that draws the figure in a scene of its own:
//
//     <ModelView size="212 fill" camera="FigureCamera">
//       <Component type="FigureFraming" stand="Stand"/>
//       ...
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace halcyra {

class Camera;
class Mesh;

class FigureFraming : public Component {
public:
    static void Describe(Type<FigureFraming>& type);

    // How far the camera stands behind its place in the template, along its line of sight; 0 while the figure fits.
    float StandOff() const { return standOff_; }

    // Its first shown child is the figure.
    Ref<Node> stand;

protected:
    // After the view has its size and the figure its look.
    void LateUpdate() override;

private:
    struct Look {
        std::vector<const Mesh*> meshes;
        Vec2 viewSize{0};
        bool operator==(const Look&) const = default;
    };

    Camera* FramingCamera() const;
    void Frame();

    Look framed_;
    std::optional<Vec3> home_;
    float standOff_ = 0;
};

}  // namespace halcyra
