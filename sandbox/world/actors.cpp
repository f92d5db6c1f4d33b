#include "sandbox/world/actors.h"

#include <cmath>

namespace halcyra::sandbox {
namespace {

// Enough for any test to look back on, without growing for ever in a long session.
constexpr size_t kMaxReceived = 4096;

}  // namespace

float Actor::DistanceTo(Vec3 point) const {
    return std::hypot(point.x - position.x, point.z - position.z);
}

void Actor::TurnTo(Vec3 point) {
    if (DistanceTo(point) > 0) facing = glm::degrees(std::atan2(point.x - position.x, point.z - position.z));
}

void Player::Send(const Packet& packet) {
    if (deliver) return deliver(packet);
    if (!keepsReceived) return;
    if (received.size() == kMaxReceived) received.erase(received.begin(), received.begin() + kMaxReceived / 2);
    received.push_back(packet.Message());
}

}  // namespace halcyra::sandbox
