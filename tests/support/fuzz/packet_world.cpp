#include "support/fuzz/packet_world.h"

#include <cstdlib>
#include <tuple>

#include "app/halcyra_manager.h"
#include "engine/scene/global.h"
#include "net/connector.h"
#include "sandbox/world/creation_packets.h"
#include "support/enter_world.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"

namespace halcyra::test {
namespace {

// Windows and objects that packets leave behind pile up; a fresh world now and then keeps each input cheap.
constexpr int kInputsPerWorld = 2000;
// Enough for a handler's routines to take their first steps, and for the replies to come back.
constexpr int kFramesPerInput = 2;
// How long a map load or a reconnect may take before the world is built anew.
constexpr int kLoadingFrames = 600;

std::unique_ptr<PacketWorld> world;

}  // namespace

PacketWorld& PacketWorld::Ready() {
    if (world && !world->StandsInWorld()) Release();
    if (world && ++world->inputsSinceBuilt_ > kInputsPerWorld) Release();
    if (!world) {
        world.reset(new PacketWorld());
        // The world's sockets must close before the statics that the socket library made along with the first world
        // are destroyed: handlers registered later run first.
        static const int releasedAtExit = std::atexit([] {
            if (world) Release();
        });
        std::ignore = releasedAtExit;
    }
    return *world;
}

void PacketWorld::Release() {
    world.reset();
    DestroyGlobals();
}

PacketWorld::PacketWorld() : game_(std::make_unique<Driver>(DriverOptions{.skipPatch = true})) {
    EnterWorld(*game_, Hero{.level = 30, .hasQuests = true});
    for (int id = 0; id <= UINT8_MAX; ++id) {
        if (Connector::Instance()->HasRecvProc(static_cast<uint8_t>(id)))
            handledIds_.push_back(static_cast<uint8_t>(id));
    }
}

std::vector<NetMessage> PacketWorld::CreationPackets() const {
    sandbox::GameServer& server = game_->Servers().game;
    std::vector<NetMessage> packets;
    for (sandbox::Actor* actor : server.world.Actors()) {
        packets.push_back(sandbox::CreationPacket(*actor, server.Seconds()).Message());
    }
    return packets;
}

void PacketWorld::Deliver(const std::vector<NetMessage>& packets) {
    for (const NetMessage& message : packets) {
        sandbox::Packet packet(message.packetType);
        for (const uint8_t byte : message.packetData) packet.Byte(byte);
        game_->Servers().game.sessions.SendToAll(packet);
    }
    game_->Step(kFramesPerInput);
    if (!StandsInWorld()) ComeBack();
}

// A packet may send the player to another map, close the connection or take the character away. A reconnect
// brings the client back far sooner than a new one would take to sign in.
void PacketWorld::ComeBack() {
    const auto waitForWorld = [this] {
        for (int frame = 0; frame < kLoadingFrames && !StandsInWorld(); ++frame) game_->Step();
    };
    if (Connector::Instance()->IsConnected()) waitForWorld();
    if (StandsInWorld() || !HalcyraManager::instance) return;
    HalcyraManager::instance->StartReconnect();
    waitForWorld();
}

bool PacketWorld::StandsInWorld() const {
    const Shared<Connector> connector = Connector::Instance();
    return connector && connector->IsConnected() && HalcyraManager::instance && HalcyraManager::instance->IsInWorld() &&
           ObjectManager::instance && ObjectManager::instance->playerData && UIGameMenu::instance &&
           game_->Servers().game.sessions.ClientPlayer();
}

}  // namespace halcyra::test
