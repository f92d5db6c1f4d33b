/*
 * Compares the node's position with the last reported one after each frame's updates and sends a
 * run, dash or stop packet when needed. Report moves that baseline and restarts the timer, while
 * Send leaves both alone.
 */
#include "net/world/network_object_pc.h"

#include "characters/char_animator.h"
#include "engine/scene/game_time.h"
#include "engine/scene/node.h"
#include "net/network_send.h"

namespace halcyra {
namespace {

constexpr float kReportSeconds = 0.3f;
constexpr float kReportDistance = 1;
constexpr float kSamePlace = 0.00001f;

}  // namespace

HALCYRA_COMPONENT(NetworkObjectPC);

void NetworkObjectPC::OnStart() {
    // With no time left on the timer, the first movement is reported at once.
    reportedPosition_ = GetNode().Position();
    secondsToReport_ = 0;
}

void NetworkObjectPC::Reset() {
    reportedPosition_ = GetNode().Position();
    secondsToReport_ = kReportSeconds;
}

void NetworkObjectPC::OnSkill(int skillID) {
    // The position and facing go out before the skill, so the server has them when it handles the
    // start.
    Report(MF_LAST);
    Network_Send::instance->C2G_Sp_Execute_Ready_Packet(skillID);
}

void NetworkObjectPC::LateUpdate() {
    if (isPause) return;
    secondsToReport_ -= Time::Delta();

    // This is measured from the last report, not the last frame. A player who halts 0.4 away still
    // counts as moving until the timer runs out, sends one more run, and only then a stop.
    const float distance = Distance(GetNode().Position(), reportedPosition_);
    const bool wasMoving = std::exchange(isMoving_, distance >= kSamePlace);
    if (isMoving_ && (distance > kReportDistance || secondsToReport_ < 0)) {
        const auto controller = GetNode().Get<CharAnimator>();
        Report(controller && controller->IsRunningDash() ? MF_DASH : MF_RUN);
    } else if (wasMoving && !isMoving_) {
        Send(MF_LAST);
    }
}

void NetworkObjectPC::Report(MOVE_FLAG flag) {
    Reset();
    Send(flag);
}

void NetworkObjectPC::Send(MOVE_FLAG flag) const {
    const Vec3 at = GetNode().Position();
    const float yaw = ToEuler(GetNode().Rotation()).y;
    Network_Send& sender = *Network_Send::instance;
    switch (flag) {
        case MF_RUN: return sender.C2G_PcMove_Run_Packet(at.x, at.y, at.z, yaw);
        case MF_DASH: return sender.C2G_PcMove_Dash_Packet(at.x, at.y, at.z, yaw);
        default: return sender.C2G_PcMove_Stop_Packet(at.x, at.y, at.z, yaw, flag);
    }
}

}  // namespace halcyra
