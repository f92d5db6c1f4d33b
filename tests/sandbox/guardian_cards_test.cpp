// The sandbox's card decomposition: what a request must name to be taken, the pieces it gives within the cap, and
// the order in which the bag's changes and the answer go out.
#include "sandbox/features/guardian_cards.h"

#include "net/packet_reader.h"
#include "net/protocol/item_protocol.h"
#include "net/protocol/store_codes.h"
#include "sandbox/features/workshop.h"
#include "sandbox/sandbox_fixture.h"

namespace halcyra::sandbox {
namespace {

using testing::ElementsAre;

// Sends decomposition and store requests as a scripted player and checks the answers, the messages
// and the bag's contents afterwards. Received packets are kept by opcode until they are taken, so
// a helper or test first discards what its preparation caused and then reads only the effects of
// the request. A request is either carried out in full or refused with a zero result and one
// warning. The last test buys a random box instead and compares the cards drawn with the news sent
// about them.
constexpr int kGoatCard = 12011;   // five pieces
constexpr int kGolemCard = 12062;  // 25 pieces
constexpr int kPiece = 13061;
constexpr uint8_t kDone = 1;

class SandboxGuardianCards : public SandboxTest {
protected:
    struct Entry {
        const Item* item;
        int count;
    };

    // Discards the item packets that the gift itself causes; otherwise they would show up at the
    // front of the next Answers.
    Item& Own(int index, int count = 1) {
        Item& item = *game.Get<Inventory>().Give(hero, index, count);
        Take(hero, G2C_ITEM);
        return item;
    }

    // Sends the counts and the type unchecked, so that a test can name a stack twice, ask for too
    // many or send no entries at all.
    void Decompose(const std::vector<Entry>& entries, uint8_t type = IDT_GUARDIAN_CARD) {
        Packet request(C2G_ITEM);
        request.Byte(IP_DECOMPOSITION).Byte(type).Byte(static_cast<uint8_t>(entries.size()));
        for (const Entry& entry : entries) {
            request.Long(entry.item->uid).Byte(entry.item->inventory).Short(entry.item->slot).Int32(entry.count);
        }
        game.Handle(hero, request);
    }

    // The sub-codes of the item answers since the last call, and the result byte of the decomposition's.
    std::vector<int> Answers() {
        std::vector<int> codes;
        for (const Bytes& body : Take(hero, G2C_ITEM)) {
            codes.push_back(body.at(0));
            if (body.at(0) == IP_DECOMPOSITION) codes.push_back(body.at(1));
        }
        return codes;
    }

    int Count(int index) const { return Inventory::Count(hero.character, index); }

    // Called inside the initializer of hero, because the kit has to be switched off before the
    // player is added. It returns the server so that the call can be chained there.
    static GameServer& WithoutKit(GameServer& server) {
        server.Get<Workshop>().givesKit = false;
        return server;
    }

    Player& hero = WithoutKit(game).AddScriptedPlayer("Hero", PC_LANCER);
};

// One goat card and one golem card give 5 + 25 = 30 pieces. Both deletions and the insertion of
// the pieces must come before the answer, which ends the list with its result byte.
TEST_F(SandboxGuardianCards, TheCardsGoBeforeTheAnswerAndTheirPiecesWithThem) {
    const Item& goats = Own(kGoatCard);
    const Item& golem = Own(kGolemCard);
    const int pieces = Count(kPiece);
    const int goatCards = Count(kGoatCard);
    Decompose({{&goats, 1}, {&golem, 1}});
    EXPECT_THAT(Answers(), ElementsAre(IP_DELETE, IP_DELETE, IP_INSERT, IP_DECOMPOSITION, kDone));
    EXPECT_EQ(Count(kPiece), pieces + 30);
    EXPECT_EQ(Count(kGoatCard), goatCards - 1);
    EXPECT_EQ(Count(kGolemCard), 0);
}

// Each case is refused without a single deletion or insertion, so the cards and pieces prepared
// here serve all the cases in turn.
TEST_F(SandboxGuardianCards, ARequestThatNamesWhatItMayNotIsRefusedWhole) {
    Item& locked = Own(kGoatCard);
    locked.bits |= IB_LOCKED;
    const Item& card = Own(kGoatCard);
    const Item& piece = Own(kPiece, 5);
    std::vector<const Item*> golems;
    // Five golem cards would give 5 * 25 = 125 pieces, which is over the cap, while the 30 of the
    // test before are within it.
    for (int golem = 0; golem < 5; ++golem) golems.push_back(&Own(kGolemCard));
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        uint8_t type = IDT_GUARDIAN_CARD;
        int text = GuardianCards::kMissingText;
    };
    const Case cases[] = {
        {"a locked card", {{&locked, 1}}},
        {"a stack named twice", {{&card, 1}, {&card, 1}}},
        {"more than the stack holds", {{&card, 2}}},
        {"no card", {{&piece, 5}}},
        {"nothing", {}},
        {"the other kind of decomposition", {{&card, 1}}, IDT_NORMAL},
        {"more pieces than the cap",
         {{golems[0], 1}, {golems[1], 1}, {golems[2], 1}, {golems[3], 1}, {golems[4], 1}},
         IDT_GUARDIAN_CARD,
         GuardianCards::kTooManyText},
    };
    // Taken after the five pieces above were given, so any piece gained or lost by a refused
    // request shows as a difference.
    const int pieces = Count(kPiece);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Decompose(test.entries, test.type);
        EXPECT_THAT(Answers(), ElementsAre(IP_DECOMPOSITION, 0));
        const std::vector<Bytes> warnings = Take(hero, G2C_MESSAGE);
        ASSERT_EQ(warnings.size(), 1U);
        EXPECT_EQ(PacketReader(warnings[0]).ReadInt32(), test.text);
        EXPECT_EQ(Count(kPiece), pieces);
    }
    EXPECT_EQ(Count(kGolemCard), 5);

    // With a refusal set, even a request for a single unlocked card is turned down, and the
    // warning carries the text that was set.
    game.Get<GuardianCards>().refusal = GuardianCards::kBagFullText;
    Decompose({{&card, 1}});
    EXPECT_THAT(Answers(), ElementsAre(IP_DECOMPOSITION, 0));
    EXPECT_EQ(PacketReader(Take(hero, G2C_MESSAGE).at(0)).ReadInt32(), GuardianCards::kBagFullText);
}

// A box of nine cards from six kinds holds some kind twice; the world hears of each kind it gave once, in the order
// they were drawn.
TEST_F(SandboxGuardianCards, EachCardThatABoxGivesIsNewsOnce) {
    constexpr int kMainStore = 1;
    constexpr int kBoxOfNine = 1108;
    constexpr int kBoxPrice = 2200;
    constexpr int kCardNews = 12002;
    game.Get<Inventory>().Give(hero, kRedDiamond, kBoxPrice);
    Take(hero, G2C_ITEM);
    // Any message left from the preparation has to go, since the messages are searched for card
    // news below.
    Take(hero, G2C_MESSAGE);
    game.Handle(hero,
                Packet(C2G_ITEM).Byte(IP_BUY_STORE).Int32(0).Int32(kMainStore).Byte(1).Int32(kBoxOfNine).Int32(1));

    std::vector<int> given;
    for (const Bytes& body : Take(hero, G2C_ITEM)) {
        PacketReader answer(body);
        // The purchase also causes other item packets; only the box result lists the cards drawn.
        if (answer.ReadByte() != IP_BUY_STORE_RANDOM_BOX_RESULT) continue;
        const int count = answer.ReadShort();
        for (int i = 0; i < count; ++i) {
            given.push_back(answer.ReadInt32());
            // Passes over the twelve bytes that follow each card's index, so that the next read
            // starts at the next card.
            answer.Skip(4 + 8);
        }
    }
    ASSERT_EQ(given.size(), 9U);
    std::vector<int> kinds;
    for (const int index : given) {
        // Keeps the first appearance of each kind in the order drawn, which a sorted set would
        // lose: 11, 12, 11 becomes 11, 12.
        if (std::ranges::find(kinds, index) == kinds.end()) kinds.push_back(index);
    }
    // Without a repeated kind, the comparison at the end could not tell news for each kind from
    // news for each card.
    ASSERT_LT(kinds.size(), given.size());

    std::vector<int> told;
    for (const Bytes& body : Take(hero, G2C_MESSAGE)) {
        PacketReader news(body);
        if (news.ReadInt32() != kCardNews) continue;
        EXPECT_EQ(news.ReadString(), "Hero");
        told.push_back(news.ReadInt32());
    }
    EXPECT_EQ(told, kinds);
}

}  // namespace
}  // namespace halcyra::sandbox
