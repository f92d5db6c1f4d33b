#include "ui/screens/progress/ui_tutorial_shade.h"

#include <algorithm>
#include <typeinfo>

namespace halcyra {
namespace {

// A control smaller than this a side is a holder of other things, not something that the player looks at.
constexpr float kSmallestSubject = 8;

}  // namespace

HALCYRA_COMPONENT(UITutorialShade);

void UITutorialShade::Describe(Type<UITutorialShade>& type) {
    type.Base<Sprite>();
}

std::vector<Rect> UITutorialShade::Pieces() const {
    const Rect whole = LocalRect();
    const Widget* subject = subject_ && subject_->Active() ? subject_->Get<Widget>().Get() : nullptr;
    // Only a frame is cut out, which paints nothing itself and shows the control of the screen below; a copy of a
    // control paints over the shade already, and a hole around it would show the window's corners of it undimmed.
    if (!subject || typeid(*subject) != typeid(Widget)) return {whole};
    if (glm::any(glm::lessThan(subject->Size(), Vec2(kSmallestSubject)))) return {whole};
    const Rect hole = subject->WorldRect().Transformed(glm::inverse(GetNode().WorldMatrix()));
    return CutHoles(whole, {hole});
}

void UITutorialShade::Paint(Painter& painter) {
    const std::vector<Rect> pieces = Pieces();
    if (pieces.size() == 1 && pieces.front().min == LocalRect().min && pieces.front().max == LocalRect().max) {
        return Sprite::Paint(painter);
    }
    for (const Rect& piece : pieces) PaintSolid(painter, piece, GetColor());
}

std::vector<Rect> CutHoles(const Rect& whole, const std::vector<Rect>& holes) {
    std::vector<Rect> inside;
    for (const Rect& hole : holes) {
        const Rect cut = whole.Intersection(hole);
        if (!cut.Empty()) inside.push_back(cut);
    }
    std::vector<float> edges{whole.min.y, whole.max.y};
    for (const Rect& hole : inside) edges.insert(edges.end(), {hole.min.y, hole.max.y});
    std::ranges::sort(edges);
    edges.erase(std::ranges::unique(edges).begin(), edges.end());

    std::vector<Rect> pieces;
    for (size_t band = 0; band + 1 < edges.size(); ++band) {
        const float bottom = edges[band];
        const float top = edges[band + 1];
        std::vector<Rect> crossing;
        for (const Rect& hole : inside) {
            if (hole.min.y <= bottom && hole.max.y >= top) crossing.push_back(hole);
        }
        std::ranges::sort(crossing, {}, [](const Rect& hole) { return hole.min.x; });
        float from = whole.min.x;
        for (const Rect& hole : crossing) {
            if (hole.min.x > from) pieces.push_back({{from, bottom}, {hole.min.x, top}});
            from = std::max(from, hole.max.x);
        }
        if (from < whole.max.x) pieces.push_back({{from, bottom}, {whole.max.x, top}});
    }
    return pieces;
}

}  // namespace halcyra
