// Mail as the server keeps it: each character's mailbox, whose mails carry one attachment each, and the taking of
// attachments into the bag.
#pragma once

#include "sandbox/feature.h"

namespace halcyra::sandbox {

struct Letter {
    int id = 0;
    int senderPid = 0;
    std::string sender;
    std::string text;
    int itemIndex = 0;
    int count = 0;
    int64_t expires = 0;

    static void Describe(Type<Letter>& type);
};

struct Mailbox {
    std::vector<Letter> letters;

    static void Describe(Type<Mailbox>& type);
};

class Mail final : public Feature {
public:
    explicit Mail(GameServer& gameServer);

    // Puts a mail into the mailbox, and tells the addressee if it plays. It is kept that many hours from now.
    void Post(Character& to, const Character& from, const std::string& text, int itemIndex, int count,
              int keptHours = kKeptDays * 24);
    void OnStart(Player& player) override;

    static constexpr int kKeptDays = 7;

private:
    void Receive(Player& player, PacketReader& request);
    void ReceiveAll(Player& player, PacketReader& request);
    // False, and the mail stays, when the bag has no room for it.
    bool Take(Player& player, int letterId, std::vector<Item>& taken);
    void SendResult(Player& player, const std::vector<Item>& taken);
    static Packet Record(int subCode, const Letter& letter);
};

}  // namespace halcyra::sandbox
