/*
 * Turns a node's position and rotation into the matrix that drawing needs and into mappings
 * between pixels and world points. Cameras stand in the shared Graphics list while they are shown,
 * and Main searches that list. HeightAt is the common measure: WorldToScreen and ScreenToWorld
 * both scale by it, so in front of the camera each undoes the other, and RayThrough joins two
 * results of ScreenToWorld. Sizes are asked for at each call, so a resize needs no notice.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/window.h"
#include "engine/render/graphics.h"

namespace halcyra {

HALCYRA_COMPONENT(Camera);

void Camera::Describe(Type<Camera>& type) {
    type.Field("main", &Camera::main);
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("flatHeight", &Camera::flatHeight);
    type.Field("nearClip", &Camera::nearClip);
    type.Field("farClip", &Camera::farClip);
    type.Field("layers", &Camera::layers);
    type.Field("depth", &Camera::depth);
    type.Field("overInterface", &Camera::overInterface);
    type.Field("background", &Camera::background);
    type.Field("backgroundColor", &Camera::backgroundColor);
    type.Field("ignoresEnvironment", &Camera::ignoresEnvironment);
    type.Field("shadowRadius", &Camera::shadowRadius);
    type.Field("producesDepth", &Camera::producesDepth);
}

void Camera::OnShow() {
    Graphics::instance->cameras.Add(*this);
}

void Camera::OnHide() {
    Graphics::instance->cameras.Remove(*this);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> found;
    Graphics::instance->cameras.ForEach([&](Camera& camera) {
        if (camera.main) found = camera;
    });
    return found;
}

glm::ivec2 Camera::WindowSize() {
    // At least 1 by 1, so that a window without any area can't cause a division by zero in Aspect
    // or ScreenToWorld.
    return glm::max(Window::instance->Size(), 1);
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Viewpoint Camera::GetViewpoint() const {
    // Only the flat lens uses this. A flatHeight of 10 and an aspect of 1.6 give 8 by 5, measured
    // from the middle.
    const Vec2 half = Vec2(Aspect(), 1) * flatHeight / 2.0f;
    const Mat4 lens = flatHeight > 0
                          ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                          : glm::perspectiveLH_NO(fieldOfView * kDegreesToRadians, Aspect(), nearClip, farClip);
    const Vec3 eye = GetNode().Position();
    const Quat rotation = GetNode().Rotation();
    // Read from the right: the inverse takes a world point into the camera's space, then the lens
    // takes it to clip space.
    return {eye, rotation, lens * glm::inverse(Compose(eye, rotation, kOne))};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::inverse(GetNode().Rotation()) * (point - GetNode().Position());
    const float height = HeightAt(seen.z);
    const Vec2 size = PixelSize();
    // Both axes use size.y / height pixels per unit. At 1080 pixels and a height of 10, a point 2
    // units to the right lands 216 pixels right of the middle. In perspective the height is 0
    // level with the eye, where the middle is given instead of a division by zero.
    return {size / 2.0f + (height != 0 ? Vec2(seen) * size.y / height : Vec2(0)), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 pixel, float distance) const {
    const Vec2 size = PixelSize();
    const Vec3 seen((pixel - size / 2.0f) * HeightAt(distance) / size.y, distance);
    return GetNode().Position() + GetNode().Rotation() * seen;
}

Ray Camera::RayThrough(Vec2 pixel) const {
    const Vec3 origin = ScreenToWorld(pixel, nearClip);
    return {origin, Normalized(ScreenToWorld(pixel, farClip) - origin)};
}

float Camera::HeightAt(float distance) const {
    // The tangent of half the angle is half the height at distance 1: 45 degrees at distance 10
    // give 2 * 10 * 0.414, about 8.3 units.
    return flatHeight > 0 ? flatHeight : 2 * distance * std::tan(fieldOfView * kDegreesToRadians / 2);
}

}  // namespace halcyra
