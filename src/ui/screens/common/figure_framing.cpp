#include "ui/screens/common/figure_framing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh.h"
#include "engine/render/static_mesh.h"
#include "engine/ui/model_view.h"
#include "engine/ui/widget.h"

namespace halcyra {
namespace {

// Moments of the state that the figure plays, at which its reach is taken: the standing clips swing their weapons
// slowly, so that four moments find their reach, and each moment poses every mesh of the figure, which the bag's
// opening pays for (about 0.7 ms a moment for a dressed hero).
constexpr int kPoses = 4;
// The share of the view's half width and half height that the figure may take: a little room stays at each edge.
constexpr float kRoom = 0.95f;

// The places of what the figure draws, in the world.
void AddReach(const Node& figure, std::vector<Vec3>& points) {
    for (const Ref<StaticMesh>& part : figure.GetAllInTree<StaticMesh>()) {
        if (!part->mesh) continue;
        for (const Vertex& vertex : part->mesh->Vertices()) points.push_back(part->GetNode().ToWorld(vertex.position));
    }
    for (const Ref<SkinnedMesh>& part : figure.GetAllInTree<SkinnedMesh>()) {
        if (!part->mesh) continue;
        const Node& node = part->GetNode();
        const std::shared_ptr<Mesh> pose = part->Bake();
        for (const Vertex& vertex : pose->Vertices()) {
            points.push_back(node.Position() + node.Rotation() * vertex.position);
        }
    }
}

// The reach over one pass of the state that the figure plays, which is left showing the moment it showed.
std::vector<Vec3> Reach(const Node& figure) {
    std::vector<Vec3> points;
    const Ref<Animator> animator = figure.GetInTree<Animator>();
    const StateGraph* graph = animator ? animator->Controller().get() : nullptr;
    const StatePlayback playing = animator ? animator->CurrentState() : StatePlayback{};
    const std::optional<size_t> state = graph ? graph->FindState(playing.name) : std::nullopt;
    const std::string* clip =
        state && !graph->states[*state].clips.empty() ? &graph->states[*state].clips.front() : nullptr;
    const float length = clip ? animator->ClipLength(*clip) : 0;
    if (length <= 0) {
        AddReach(figure, points);
        return points;
    }
    for (int pose = 0; pose < kPoses; ++pose) {
        animator->ShowPose(*clip, length * static_cast<float>(pose) / kPoses);
        AddReach(figure, points);
    }
    animator->ShowPose(*clip, Wrap(playing.normalizedTime, 1) * length);
    return points;
}

// The figure is the first of the stand's children that is shown: a stand may hold one figure for each class.
Ref<Node> FigureOn(const Node& stand) {
    for (Node* child : stand.Children()) {
        if (child->ActiveSelf()) return child;
    }
    return {};
}

std::vector<const Mesh*> MeshesOf(const Node& figure) {
    std::vector<const Mesh*> meshes;
    for (const Ref<StaticMesh>& part : figure.GetAllInTree<StaticMesh>()) meshes.push_back(part->mesh.get());
    for (const Ref<SkinnedMesh>& part : figure.GetAllInTree<SkinnedMesh>()) meshes.push_back(part->mesh.get());
    return meshes;
}

}  // namespace

HALCYRA_COMPONENT(FigureFraming);

void FigureFraming::Describe(Type<FigureFraming>& type) {
    type.Base<Component>();
    type.Field("stand", &FigureFraming::stand);
    type.Field("clearOf", &FigureFraming::clearOf).Optional();
}

Camera* FigureFraming::FramingCamera() const {
    if (const Ref<ModelView> view = GetNode().Get<ModelView>()) return view->camera.Get();
    return GetNode().Get<Camera>().Get();
}

void FigureFraming::LateUpdate() {
    Camera* camera = FramingCamera();
    if (!stand || !camera) return;
    const Ref<ModelView> view = GetNode().Get<ModelView>();
    const Ref<Node> figure = FigureOn(*stand);
    Look look{.viewSize = view ? view->Size() : Vec2(camera->PixelSize())};
    if (figure) look.meshes = MeshesOf(*figure);
    look.kept = KeptClear(look.viewSize);
    if (look == framed_) return;
    framed_ = std::move(look);
    Frame();
}

std::vector<Rect> FigureFraming::KeptClear(const Vec2& viewSize) const {
    std::vector<Rect> kept;
    const Ref<ModelView> view = GetNode().Get<ModelView>();
    if (!view) return kept;
    const Rect place = view->WorldRect();
    const Vec2 scale = viewSize / glm::max(place.Size(), Vec2(1e-3f));
    const Rect whole{Vec2(0), viewSize};
    for (const Ref<Widget>& widget : clearOf) {
        if (!widget || !widget->GetNode().Active()) continue;
        const Rect over = widget->WorldRect();
        Rect rect = Rect{(over.min - place.min) * scale, (over.max - place.min) * scale}.Intersection(whole);
        if (rect.Empty()) continue;
        if (rect.Center().y > viewSize.y / 2) {
            rect.max.y = viewSize.y;
        } else {
            rect.min.y = 0;
        }
        kept.push_back(rect);
    }
    return kept;
}

// Seen from the camera at its home, a point x across, y up and z ahead lies inside the view while |x| <= w z and
// |y| <= h z, where w and h are the tangents of half the view's width and height. The camera may stand back by e along
// its line of sight and aside by (a, b) across it, which makes those |x - a| <= w (z + e) and |y - b| <= h (z + e).
// It stands back as little as lets both hold for every point, and aside as little as that leaves it.
void FigureFraming::Frame() {
    Camera& camera = *FramingCamera();
    Node& eye = camera.GetNode();
    if (!home_) home_ = eye.LocalPosition();
    eye.SetLocalPosition(*home_);
    standOff_ = 0;
    const Ref<Node> figure = FigureOn(*stand);
    const Vec2 size = framed_.viewSize;
    if (!figure || camera.flatHeight > 0 || size.x <= 0 || size.y <= 0) return;

    const float high = std::tan(camera.fieldOfView * 0.5f * std::numbers::pi_v<float> / 180) * kRoom;
    const Vec2 tangents{high * size.x / size.y, high};
    // For each axis, the most that a point lies beyond the view's edge on either side, in distances ahead.
    Vec2 beyondLow{std::numeric_limits<float>::lowest()};
    Vec2 beyondHigh{std::numeric_limits<float>::lowest()};
    std::vector<Vec3> seenPoints;
    for (const Vec3 point : Reach(*figure)) {
        const Vec3 seen = seenPoints.emplace_back(eye.ToLocal(point));
        const Vec2 across = Vec2(seen) / tangents;
        beyondHigh = glm::max(beyondHigh, across - seen.z);
        beyondLow = glm::max(beyondLow, -across - seen.z);
    }
    if (beyondHigh.x == std::numeric_limits<float>::lowest()) return;
    const Vec2 needed = (beyondHigh + beyondLow) * 0.5f;
    const auto asideAt = [&](float off) { return glm::clamp(Vec2(0), beyondHigh - off, off - beyondLow) * tangents; };
    // Whether a point of the figure would be drawn where a kept rectangle lies, with the camera stood back by `off`.
    const Vec2 edges = tangents / kRoom;
    const auto underKept = [&](float off) {
        const Vec2 aside = asideAt(off);
        for (const Vec3& seen : seenPoints) {
            const float ahead = seen.z + off;
            if (ahead <= 0) continue;
            const Vec2 place = ((Vec2(seen) - aside) / (edges * ahead) + 1.0f) * 0.5f * size;
            for (const Rect& rect : framed_.kept) {
                if (rect.Contains(place)) return true;
            }
        }
        return false;
    };
    standOff_ = std::max({0.0f, needed.x, needed.y});
    if (!framed_.kept.empty() && underKept(standOff_)) {
        // Standing back draws the figure smaller, towards the view's middle: find the least distance that clears.
        float near = standOff_;
        float far = std::max(standOff_, 0.25f) * 2;
        for (int doubling = 0; doubling < 6 && underKept(far); ++doubling) far *= 2;
        for (int halving = 0; halving < 12; ++halving) {
            const float middle = (near + far) * 0.5f;
            (underKept(middle) ? near : far) = middle;
        }
        standOff_ = far;
    }
    eye.SetLocalPosition(*home_ + eye.LocalRotation() * Vec3(asideAt(standOff_), -standOff_));
}

}  // namespace halcyra
