/*
 * Gives the camera a render target that follows the widget's size and shows it as the picture's
 * texture, while RayThrough maps a place on the widget back to the target's pixels.
 */
#include "engine/ui/model_view.h"

#include "engine/ui/canvas.h"

namespace halcyra {

HALCYRA_COMPONENT(ModelView);

void ModelView::Describe(Type<ModelView>& type) {
    type.Base<Picture>();
    type.Field("camera", &ModelView::camera);
}

Ray ModelView::RayThrough(Vec2 layoutPosition) const {
    // The floor of 1 avoids dividing by zero while the widget has no size.
    const Vec2 share = (ToLocal(layoutPosition) - LocalRect().min) / glm::max(Size(), 1.0f);
    return camera->RayThrough(share * Vec2(camera->PixelSize()));
}

void ModelView::LateUpdate() {
    // Drawing larger than it is shown smooths the edges.
    constexpr float kOversampling = 1.5f;
    constexpr int kLargestSide = 2048;
    if (!camera) return;
    const Vec2 wanted = glm::max(Size() * Canvas::Scale() * kOversampling, 1.0f);
    // Both sides shrink by one factor, which keeps their ratio: 4096 by 1024 becomes 2048 by 512.
    const glm::ivec2 pixels = glm::ceil(wanted * std::min(1.0f, kLargestSide / std::max(wanted.x, wanted.y)));
    if (!camera->target || camera->target->Size() != pixels) camera->target = std::make_shared<RenderTarget>(pixels);
    SetTexture(camera->target);
}

}  // namespace halcyra
