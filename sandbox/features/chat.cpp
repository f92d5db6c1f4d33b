// Chat: lines for those nearby, for everyone (at the price in gold that the chat window shows), for one named player,
// and for the party or guild, who here is the sender alone. A scripted player whispers back.
#include <string>

#include "sandbox/feature.h"
#include "sandbox/features/inventory.h"

namespace halcyra::sandbox {
namespace {

constexpr std::string_view kWhisperedBack = "반가워요! 무엇을 도와드릴까요?";

class Chat final : public Feature {
public:
    explicit Chat(GameServer& gameServer) : Feature(gameServer) { On(C2G_CHAT, &Chat::Say); }

private:
    void Say(Player& player, PacketReader& request);
    void Whisper(Player& player, const std::string& text);

    static Packet Line(int type, const std::string& name, const std::string& text) {
        return Packet(G2C_R_CHAT).Byte(type).String(name).String(text);
    }
};

const Registration<Chat> kChat;

void Chat::Say(Player& player, PacketReader& request) {
    const int type = request.ReadByte();
    const std::string text = request.ReadString();
    const std::string& name = player.character.name;
    switch (type) {
        case CT_SIGHT: return world.Broadcast(player, Line(type, name, text));
        case CT_ALL:
            if (!Get<Inventory>().Take(player, kGold, server.Constant("gct_general_2", 20))) return;
            [[fallthrough]];
        case CT_CHANNEL:
            for (Player* listener : world.Players()) listener->Send(Line(type, name, text));
            return;
        case CT_WISPER: return Whisper(player, text);
        case CT_PARTY:
        case CT_GUILD: return player.Send(Line(type, name, text));
        default: return;  // commands and system lines are not for players to send
    }
}

// The text starts with the target's name; both ends get it, the sender as the echo of its own line.
void Chat::Whisper(Player& player, const std::string& text) {
    const std::string target = text.substr(0, text.find(' '));
    for (Player* listener : world.Players()) {
        if (listener->character.name != target) continue;
        listener->Send(Line(CT_WISPER, player.character.name, text));
        player.Send(Line(CT_WISPER, player.character.name, text));
        if (listener->IsScripted() && !player.IsScripted()) {
            player.Send(Line(CT_WISPER, target, player.character.name + " " + std::string(kWhisperedBack)));
        }
        return;
    }
}

}  // namespace
}  // namespace halcyra::sandbox
