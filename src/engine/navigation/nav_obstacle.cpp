/*
 * Each late update fills the hole when the obstacle has moved too far, and cuts a new one once the
 * place has held for the settling time.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/navigation/navigation.h"

namespace halcyra {
namespace {

// Carving rebuilds tiles, so an obstacle that is being moved waits until it has come to rest.
constexpr float kMoveThreshold = 0.1f;
constexpr float kSettleSeconds = 0.5f;

}  // namespace

HALCYRA_COMPONENT(NavObstacle);

void NavObstacle::Describe(Type<NavObstacle>& type) {
    type.Field("shape", &NavObstacle::shape);
    type.Field("center", &NavObstacle::center);
    type.Field("size", &NavObstacle::size);
}

void NavObstacle::OnHide() {
    Fill();
    secondsToSettle_ = 0;
}

void NavObstacle::LateUpdate() {
    const Node& node = GetNode();
    const Vec3 place = node.ToWorld(center);
    if ((carved_ || secondsToSettle_ > 0) && Distance(place, place_) > kMoveThreshold) {
        Fill();
        place_ = place;
        secondsToSettle_ = kSettleSeconds;
    }
    if (secondsToSettle_ > 0) secondsToSettle_ -= Time::Delta();
    // A newly shown obstacle has no time to wait out and carves at once; a change of the shared
    // mesh also leads to a new cut.
    if (secondsToSettle_ > 0 || carved_ == Navigation::SharedMesh()) return;

    Fill();
    place_ = place;
    carved_ = Navigation::SharedMesh();
    holeId_ = carved_->Carve({shape, place, glm::abs(size * node.Scale()), node.Yaw()});
}

void NavObstacle::Fill() {
    // The id belongs to the mesh that gave it, which carved_ keeps alive until here.
    if (carved_) std::exchange(carved_, nullptr)->Fill(holeId_);
}

}  // namespace halcyra
