/*
 * Keeps each character's letters in the mailbox among its records, and moves their attachments
 * into the bag on request. Post stores a letter and shows it at once to an addressee who is
 * playing; OnStart sends the stored ones to a player. Receive and ReceiveAll both go through Take,
 * which removes a letter only after its attachment was given, and both end with a single result
 * packet.
 */
#include "sandbox/features/mail.h"

#include <algorithm>

#include "net/protocol/social_protocols.h"
#include "sandbox/features/inventory.h"

namespace halcyra::sandbox {
namespace {

const Registration<Mail> kMail;

constexpr double kSecondsPerHour = 60 * 60;
constexpr std::string_view kMoney = "ic_money";

// The pointer leads into the mailbox's vector and ends with the next letter added or erased.
Letter* FindLetter(Mailbox& box, int id) {
    const auto found = std::ranges::find(box.letters, id, &Letter::id);
    return found == box.letters.end() ? nullptr : &*found;
}

}  // namespace

void Letter::Describe(Type<Letter>& type) {
    type.Field("id", &Letter::id);
    type.Field("senderPid", &Letter::senderPid);
    type.Field("sender", &Letter::sender);
    type.Field("text", &Letter::text);
    type.Field("itemIndex", &Letter::itemIndex);
    type.Field("count", &Letter::count);
    type.Field("expires", &Letter::expires);
}

void Mailbox::Describe(Type<Mailbox>& type) {
    type.Field("letters", &Mailbox::letters);
}

Mail::Mail(GameServer& gameServer) : Feature(gameServer) {
    On(C2G_MAIL, MMP_RECV, &Mail::Receive);
    On(C2G_MAIL, MMP_RECV_ALL, &Mail::ReceiveAll);
}

void Mail::Post(Character& to, const Character& from, const std::string& text, int itemIndex, int count,
                int keptHours) {
    // The expiry is fixed when the letter is posted: the default of 7 days is 168 hours, or
    // 604,800 seconds from now.
    const Letter letter{.id = server.roster.NewId(),
                        .senderPid = from.pid,
                        .sender = from.name,
                        .text = text,
                        .itemIndex = itemIndex,
                        .count = count,
                        .expires = server.WireTime(server.Now().AddSeconds(keptHours * kSecondsPerHour))};
    // Stored whether or not the addressee is in the world, since only the notice needs a player.
    to.records.Get<Mailbox>().letters.push_back(letter);
    if (Player* player = world.FindPlayer(to.pid)) player->Send(Record(MMP_INSERT, letter));
}

void Mail::OnStart(Player& player) {
    for (const Letter& letter : player.character.records.Get<Mailbox>().letters) player.Send(Record(MMP_LOAD, letter));
}

void Mail::Receive(Player& player, PacketReader& request) {
    const int id = request.ReadInt32();
    std::vector<Item> taken;
    Take(player, id, taken);
    SendResult(player, taken);
}

void Mail::ReceiveAll(Player& player, PacketReader&) {
    std::vector<Item> taken;
    std::vector<int> ids;
    // The ids are copied first because Take erases letters from the very vector that this loop
    // walks.
    for (const Letter& letter : player.character.records.Get<Mailbox>().letters) ids.push_back(letter.id);
    // A letter that does not fit is passed over and the rest are still tried, so money comes
    // through even with a full bag.
    for (const int id : ids) Take(player, id, taken);
    SendResult(player, taken);
}

// An unknown id, such as one already taken, also gives false and adds nothing to the result.
bool Mail::Take(Player& player, int letterId, std::vector<Item>& taken) {
    Mailbox& box = player.character.records.Get<Mailbox>();
    const Letter* letter = FindLetter(box, letterId);
    if (!letter) return false;
    Inventory& inventory = Get<Inventory>();
    const bool isMoney = inventory.RowOf(letter->itemIndex).main_type == kMoney;
    // Money needs no slot. Other attachments need a free one, even where they would join a stack.
    if (!isMoney && inventory.FreeSlot(player.character) == 0) return false;
    const Item* given = inventory.Give(player, letter->itemIndex, letter->count);
    if (!given && !isMoney) return false;
    // Pairs the uid of the item that grew or was added with the letter's own count, not the
    // stack's total.
    taken.push_back(given ? Item{.uid = given->uid, .index = letter->itemIndex, .count = letter->count}
                          : Item{.index = letter->itemIndex, .count = letter->count});
    player.Send(Packet(G2C_MAIL).Byte(MMP_DELETE).Int32(letterId));
    std::erase_if(box.letters, [letterId](const Letter& each) { return each.id == letterId; });
    return true;
}

// An empty result tells the client that the bag had no room.
void Mail::SendResult(Player& player, const std::vector<Item>& taken) {
    Packet result = Packet(G2C_MAIL).Byte(MMP_RECV_RESULT).Byte(0).Short(taken.size());
    for (const Item& item : taken) result.Int32(item.index).Int32(item.count).Long(item.uid);
    player.Send(result);
}

// New and loaded letters share this layout and differ only in the sub code.
Packet Mail::Record(int subCode, const Letter& letter) {
    return Packet(G2C_MAIL)
        .Byte(subCode)
        .Int32(letter.id)
        .Byte(0)
        .Int32(letter.senderPid)
        .String(letter.sender)
        .String(letter.text)
        .Int32(letter.itemIndex)
        .Int32(letter.count)
        .Byte(0)
        .Byte(1)
        .Long(letter.expires);
}

}  // namespace halcyra::sandbox
