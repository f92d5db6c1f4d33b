// One family of requests, or one rule of the world. Defining a Registration is all it takes to add one:
//
//     class Mail final : public Feature {
//     public:
//         explicit Mail(GameServer& server) : Feature(server) { On(C2G_MAIL, MMP_READ, &Mail::Read); }
//
//     private:
//         void Read(Player& player, PacketReader& request);
//     };
//     const Registration<Mail> kMail;
#pragma once

#include <memory>

#include "net/packet_reader.h"
#include "sandbox/game_server.h"

namespace halcyra::sandbox {

class Feature {
public:
    explicit Feature(GameServer& gameServer) : server(gameServer), world(gameServer.world) {}
    virtual ~Feature() = default;

    // The hooks run in the order of the features' class names.

    // All features are made: from here on they can be asked for.
    virtual void Connect() {}
    // A new character gets its first belongings.
    virtual void OnCreate(Character&) {}
    // The load answer has gone out and the client is about to load the map: send what it should own.
    virtual void OnLoad(Player&) {}
    // The client has its map and HUD, and its attributes have been sent. Once for each load.
    virtual void OnStart(Player&) {}
    // It has come into a zone, at the start or by a teleport.
    virtual void OnArrive(Player&) {}
    // It is about to leave the game.
    virtual void OnLeave(Player&) {}
    // `killer` may be null.
    virtual void OnDeath(Actor& /*victim*/, Actor* /*killer*/) {}
    // Bonuses on top of the class's stats. Call Attributes::Refresh when they change.
    virtual void AddStats(Character&, Stats&) {}
    // Every GameServer::kTickSeconds.
    virtual void OnTick() {}
    // The characters are about to be saved: bring into them what the world holds for them, such as where each player
    // stands.
    virtual void OnSave() {}

protected:
    // The handler gets a reader that stands after the sub-code.
    template <class Self>
    void On(C2G_PROTOCOL id, int subCode, void (Self::*handler)(Player&, PacketReader&)) {
        server.Route(id, subCode, [self = static_cast<Self*>(this), handler](Player& player, PacketReader& request) {
            (self->*handler)(player, request);
        });
    }

    // For a packet without a sub-code.
    template <class Self>
    void On(C2G_PROTOCOL id, void (Self::*handler)(Player&, PacketReader&)) {
        On(id, GameServer::kWholePacket, handler);
    }

    template <class T>
    const T& Table() const {
        return server.Table<T>();
    }

    template <class T>
    T& Get() const {
        return server.Get<T>();
    }

    GameServer& server;
    World& world;
};

using FeatureFactory = std::unique_ptr<Feature> (*)(GameServer&);
std::map<std::string, FeatureFactory>& FeatureFactories();

template <class T>
struct Registration {
    Registration() {
        FeatureFactories()[TypeName<T>()] = [](GameServer& server) -> std::unique_ptr<Feature> {
            return std::make_unique<T>(server);
        };
    }
};

}  // namespace halcyra::sandbox
