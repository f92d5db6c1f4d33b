/*
 * Plays clients against a whole sandbox running in the test's own process: over loopback sockets
 * for the login and session rules, by scripted players for what is kept, and by HTTP requests for
 * the web side. A socket client first asks the lobby for a key and then signs in to the game
 * server with it. Its requests are answered in the sandbox's update, so a test sends, waits,
 * updates and waits again before it reads. Tests of what outlasts a launch start another sandbox
 * on the same save file or on a copy of it. Time in the game moves only as a test advances the
 * stepped clock or sets the date.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "data/tables/map_tables.h"
#include "data/tables/quest_table.h"
#include "engine/platform/http.h"
#include "engine/platform/json.h"
#include "net/protocol/etc_protocol.h"
#include "net/protocol/feature_codes.h"
#include "net/protocol/item_protocol.h"
#include "net/protocol/progress_protocols.h"
#include "sandbox/features/attendance.h"
#include "sandbox/features/combat.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/quests.h"
#include "sandbox/features/teleports.h"
#include "sandbox/sandbox_fixture.h"
#include "support/core/paths.h"

namespace halcyra::sandbox {
namespace {

using test::Hex;
using test::WaitForTraffic;
using testing::ElementsAre;

// A client that is only a socket.
class Caller {
public:
    // The callbacks hold this object's address, so a caller has to stay where it was made; SignIn
    // therefore hands it out by pointer. The wait at the end lets the connection, or its refusal,
    // be noticed before the first request.
    Caller(Sandbox& box, const FrameServer& server) : box_(box) {
        TcpEvents events;
        events.received = [this](ByteView bytes) { cutter_.Append(bytes); };
        events.closed = [this](const std::string&) { isClosed = true; };
        connection_.Connect("127.0.0.1", server.Port(), std::move(events));
        WaitForTraffic();
    }

    // One round trip. The first wait lets the request reach the sandbox before the update that
    // handles it, and the second lets the answers come back. Without frames it only updates and
    // gathers what the server sent unasked, such as the notice that closes a session. Whatever
    // arrived since the last call is returned too, in order of arrival.
    std::vector<NetMessage> Ask(const Bytes& frames = {}) {
        connection_.Send(frames);
        WaitForTraffic();
        box_.Update();
        WaitForTraffic();
        std::vector<NetMessage> answers;
        while (auto message = cutter_.Next()) {
            // Pings are left out, since the tests compare whole lists of answers and a ping among
            // them would make those fail by timing.
            if (message->packetType != G2C_PING) answers.push_back(*message);
        }
        return answers;
    }
    std::vector<NetMessage> Ask(const Packet& request) { return Ask(request.Frame()); }

    // Atomic because the connection's callback sets it while the test reads it.
    std::atomic<bool> isClosed = false;

private:
    Sandbox& box_;
    // Declared before the connection, so it is destroyed after it: the callback that appends to
    // the cutter belongs to the connection.
    FrameCutter cutter_;
    TcpConnection connection_;
};

// Matches a message by its id alone, for answers whose body the test leaves open.
auto Is(G2C_PROTOCOL id) {
    return testing::Field(&NetMessage::packetType, id);
}

// Matches the id and the whole body, byte for byte; the spaces in the hex text only group the
// fields.
auto Is(G2C_PROTOCOL id, std::string_view body) {
    return testing::AllOf(Is(id), testing::Field(&NetMessage::packetData, Hex(body)));
}

class SandboxSession : public SandboxTest {
protected:
    // Signs in as a client does, lobby first. The lobby's answer holds the key after five bytes:
    // in a body that begins 00 01 00 00 00 e9 03 00 00, the key is 0x3e9, or 1001. The lobby
    // connection is a temporary and ends with its statement. The answers to the game login are
    // read here, so a test's next Ask sees only its own.
    std::unique_ptr<Caller> SignIn(const std::string& id) {
        const auto entered = Caller(box, box.lobby.network).Ask(Packet(C2L_ENTERLOBBY).String(id).String("p"));
        const int authKey = PacketReader(ByteView(entered.at(0).packetData).subspan(5)).ReadInt32();
        auto caller = std::make_unique<Caller>(box, game.sessions.network);
        caller->Ask(Packet(C2G_LOGIN_EX).String(id).String("p").Int32(authKey));
        return caller;
    }

    static Packet NewCharacter(const std::string& name) {
        return Packet(C2G_NEWPC).String(name).Byte(0).Byte(0).Byte(0).Byte(PC_GUNNER).Byte(0x26);
    }
};

TEST_F(SandboxSession, SpeaksTheLoginExchange) {
    // This entry can be read back in the expected body below: 41 00 00 00 is the name with its
    // two-byte end, 7f 00 00 01 the loopback address, fd 3a 00 00 the port 15101 with its low byte
    // first, and the closing 02 the entry's last number.
    box.lobby.servers = {{"A", 15101, 2}};
    Caller lobby(box, box.lobby.network);
    // Two frames go out in one write, so the server has to cut them apart itself. A frame's first
    // two bytes are its length, themselves included: 07 00 covers seven bytes and 0e 00 the
    // fourteen after them.
    EXPECT_THAT(
        lobby.Ask(Hex("07 00 01 00 00 00 00  0e 00 02 61 00 00 00 70 00 00 00 00 00 01")),
        ElementsAre(Is(L2C_CODE),
                    Is(L2C_R_ENTERLOBBY,
                       "00 01 00 00 00 e9 03 00 00 01  01 00 00 00 41 00 00 00 7f 00 00 01 fd 3a 00 00 00 02")));
    EXPECT_THAT(lobby.Ask(Packet(C2L_ENTERLOBBY).String("a").String("wrong")), ElementsAre(Is(L2C_R_ENTERLOBBY, "08")));

    // Nine hours, four minutes and sixteen seconds after the epoch's date begins. The answer below
    // carries 00 01 and six zero bytes, which is 256, or 4 * 60 + 16: the time is sent in seconds
    // with the nine hours taken off.
    game.SetNow(DateTime(1970, 1, 1, 9, 4, 16));
    Caller caller(box, game.sessions.network);
    EXPECT_THAT(caller.Ask(Hex("07 00 0b 00 00 00 00")),
                ElementsAre(Is(G2C_CODE, "00 00  00 01 00 00 00 00 00 00  00 00 00 00 00 00 00 00 00")));
    // The key here is ea 03, or 1002, while the lobby gave out 1001, so the login is refused. The
    // connection stays open and the right key is accepted on it further down.
    EXPECT_THAT(caller.Ask(Hex("12 00 0d 61 00 00 00 70 00 00 00 ea 03 00 00 00 00 01")),
                ElementsAre(Is(G2C_R_LOGIN, "03")));
    // A character asked for before the login is neither made nor answered: the list sent after the
    // login is still empty.
    EXPECT_THAT(caller.Ask(NewCharacter("early")), ElementsAre());
    EXPECT_THAT(caller.Ask(Hex("12 00 0d 61 00 00 00 70 00 00 00 e9 03 00 00 00 00 01")),
                ElementsAre(Is(G2C_R_LOGIN, "00"), Is(G2C_MYPCINFO, "00  00 00 00 00 00 00 00 00  00")));
    EXPECT_THAT(caller.Ask(Hex("04 00 0a 07")), ElementsAre(Is(G2C_R_PING, "07")));
}

TEST_F(SandboxSession, CreatesLoadsAndStartsACharacter) {
    const auto caller = SignIn("a");
    EXPECT_THAT(caller->Ask(NewCharacter("Hero")), ElementsAre(Is(G2C_MYPCINFO)));
    // Names that differ only in case count as the same name, so the second one is refused with a
    // message.
    EXPECT_THAT(caller->Ask(NewCharacter("hero")), ElementsAre(Is(G2C_MESSAGE, "01 00 00 00")));

    const auto loaded = caller->Ask(Packet(C2G_LOADPC).Int32(box.roster.Find("Hero")->pid));
    EXPECT_THAT(loaded.at(0), Is(G2C_R_LOAD, "01 00 00 00 02 00 00 00 01  e0 01 00 00 90 01 00 00 00 00 00 00 00 00"));
    const auto firstItem = FindRow(
        loaded, [](const NetMessage& message) { return message.packetType == G2C_ITEM && message.packetData[0] == 0; });
    EXPECT_EQ(firstItem->packetData.size(), 2u + 117);

    const auto started = caller->Ask(Hex("03 00 11"));
    EXPECT_THAT(started.at(0), Is(G2C_ATTRIBUTE));
    const ByteView attributes = started.at(0).packetData;
    // Stops the test here if the size is wrong, since the reads below go to fixed offsets in the
    // body.
    ASSERT_EQ(attributes.size(), 390u);
    const Stats& stats = game.sessions.ClientPlayer()->stats;
    // Only the first entry names its type; the list takes its element type from it, and the bare
    // braces after it follow. The maximum HP stands in the body twice, at 13 and at 246.
    for (const auto& [offset, expected] : {std::pair{13, stats[A_MAX_HP]},
                                           {33, 10000},
                                           {41, stats[A_PHYSICAL_DMG]},
                                           {113, stats[A_ACCURACY]},
                                           {207, 1},
                                           {246, stats[A_MAX_HP]}}) {
        EXPECT_EQ(PacketReader(attributes.subspan(offset)).ReadInt32(), expected) << offset;
    }
    EXPECT_THAT(started, testing::Contains(Is(G2C_CREATENPC)));
}

TEST_F(SandboxSession, KeepsAnAccountsCharactersFromOthers) {
    // The caller is a temporary, so this connection is gone after the statement while the
    // character stays in the roster.
    SignIn("a")->Ask(NewCharacter("Hero"));
    const int pid = box.roster.Find("Hero")->pid;

    const auto stranger = SignIn("b");
    EXPECT_THAT(stranger->Ask(Packet(C2G_LOADPC).Int32(pid)), ElementsAre());
    stranger->Ask(Packet(C2G_DELETEPC).Int32(pid));
    EXPECT_TRUE(box.roster.Find(pid));
    // The same request from the owner works, which shows that the stranger's was refused for its
    // account and not for its form.
    SignIn("a")->Ask(Packet(C2G_DELETEPC).Int32(pid));
    EXPECT_FALSE(box.roster.Find(pid));
}

TEST_F(SandboxSession, ASecondSignInOrAnOutageEndsTheSession) {
    // Kept in a variable so that the connection is still open when the second sign-in pushes it
    // out.
    const auto first = SignIn("a");
    first->Ask(NewCharacter("Hero"));
    first->Ask(Packet(C2G_LOADPC).Int32(box.roster.Find("Hero")->pid));
    const auto second = SignIn("a");
    // Nothing is sent here; the call only collects the notice that the second sign-in caused.
    EXPECT_THAT(first->Ask(), ElementsAre(Is(G2C_CLOSE, "03")));
    EXPECT_TRUE(first->isClosed);
    EXPECT_FALSE(game.sessions.ClientPlayer());

    box.GoDown();
    WaitForTraffic();
    EXPECT_TRUE(second->isClosed);
    EXPECT_TRUE(Caller(box, box.lobby.network).isClosed);
    box.ComeBack();
    // The account can sign in again after the outage, and its request for the characters is
    // answered.
    EXPECT_THAT(SignIn("a")->Ask(Hex("04 00 12 01")), ElementsAre(Is(G2C_MYPCINFO)));
}

// A feature record that only this test knows, with a text, a list of numbers and a list of
// records, so that each of these shapes goes through the save file.
struct Diary {
    std::string text;
    std::vector<int> days;
    std::vector<LearnedSkill> pages;

    static void Describe(Type<Diary>& type) {
        type.Field("text", &Diary::text);
        type.Field("days", &Diary::days);
        type.Field("pages", &Diary::pages);
    }
};

TEST_F(SandboxSession, CharactersAndFeatureRecordsOutlastLaunches) {
    const test::TempDir folder;
    const SandboxOptions options{test::PackedContent().root, folder / "save.xml"};
    int gold = 0;
    {
        // The inner scope matters: the sandbox ends at its close, before the next launch opens the
        // same file.
        Sandbox first(options, clock);
        first.roster.SignIn("a", "my-secret");
        Player& player = first.game.AddScriptedPlayer("용사");
        first.game.Get<Inventory>().Take(player, kGold, 7);
        gold = Inventory::Count(player.character, kGold);
        // The place is set on the player in the world, not on the character that is saved; the
        // third launch expects to find it on the character.
        player.position = {1.5f, 0, 2};
        // The text has angle brackets, quotes and a line break, which XML has to escape to give
        // them back unchanged.
        player.character.records.Get<Diary>() = {"<a> \"b\"\nc", {3, 5}, {{7, 2}}};
        first.game.Leave(player);
    }
    // A launch that never opens the diary must not lose it.
    {
        const Sandbox unopened(options, clock);
    }

    Sandbox third(options, clock);
    Character& character = *third.roster.Find("용사");
    EXPECT_EQ(Inventory::Count(character, kGold), gold);
    EXPECT_EQ(character.position, Vec3(1.5f, 0, 2));
    EXPECT_EQ(character.records.Get<Diary>().text, "<a> \"b\"\nc");
    EXPECT_THAT(character.records.Get<Diary>().days, ElementsAre(3, 5));
    EXPECT_EQ(character.records.Get<Diary>().pages.at(0).level, 2);
    // New ids have to start above the saved ones, or a new item could share the id of one already
    // in a bag.
    EXPECT_GT(third.roster.NewId(), character.items.back().uid);
    // The password still decides the sign-in after two relaunches, although the file must not hold
    // it in plain text.
    EXPECT_FALSE(third.roster.SignIn("a", "other"));
    EXPECT_FALSE(Contains(ReadTextFile(options.saveFile), "my-secret"));
}

// All that is kept of a character, as the save file holds it.
std::string KeptTextOf(const Character& character) {
    XmlElement element = RecordToXml("Character", TypeOf<Character>(), &character);
    // The features' records are not among the character's described fields, so they are added
    // here; without them a change to a record alone would not show in the text.
    character.records.SaveInto(element);
    return WriteXml(element);
}

// A process that is killed leaves the file as its last write left it. A copy of the file taken as the update that
// answered a request ends stands for that, since the sandbox that wrote it never comes to its orderly end first.
TEST_F(SandboxSession, WhatARequestChangedOutlastsAKillRightAfterTheAnswer) {
    constexpr Zone kMeadow{3};
    constexpr int kFreeRevival = 1;
    constexpr int kPaidRevival = 0;
    constexpr int kMainStore = 1;
    constexpr int kPotions = 1201;
    const test::TempDir folder;
    const std::filesystem::path killed = folder / "killed.xml";
    Sandbox first(SandboxOptions{test::PackedContent().root, folder / "save.xml"}, clock);
    GameServer& server = first.game;
    Player& hero = server.AddScriptedPlayer("용사");
    server.Get<Inventory>().Give(hero, kGold, 10000);
    server.Get<Inventory>().Give(hero, kRedDiamond, 100);
    // The quest that the last case completes and is rewarded for.
    GiveQuest(hero.character, 1, 1);
    server.Get<Teleports>().Send(hero, kMeadow, {120, 0, 80});
    // The tick at the start. The clock stands still from here on, so no tick brings the world into the characters.
    first.Update();

    // Read from the meadow's own row, so the town revival names the teleport that belongs to the
    // map where the hero fell.
    const int townTeleport = server.Table<TXGameTable::XML_Map_Table>().Find(kMeadow.map)->dead_town_tel_index;
    const int questTasks = static_cast<int>(server.Table<TXGameTable::XML_Quest2_Table>().Find(1)->Tasks().size());
    const auto ask = [&](Packet request) { server.Handle(hero, request); };
    const auto fall = [&] { server.Get<Combat>().Kill(hero, nullptr); };
    // The cases run in this order on one hero, each from the state that the one before it left.
    const struct {
        std::string_view what;
        std::function<void()> play;
    } cases[] = {
        {"a revival in the town",
         [&] {
             fall();
             ask(Packet(C2G_ETC).Byte(ETCP_TELEPORT_INDEX).Int32(townTeleport));
             ask(Packet(C2G_ETC).Byte(ETCP_REVIVAL).Byte(kFreeRevival));
         }},
        {"a paid revival",
         [&] {
             fall();
             ask(Packet(C2G_ETC).Byte(ETCP_REVIVAL).Byte(kPaidRevival));
         }},
        {"a purchase",
         [&] { ask(Packet(C2G_ITEM).Byte(IP_BUY_STORE).Int32(0).Int32(kMainStore).Byte(1).Int32(kPotions).Int32(1)); }},
        {"a sale",
         [&] {
             // Looked up when the case is played, not when the table is built, so the id and count
             // are those of the stack lying there by then. The whole stack is sold.
             const Item& sold = *Inventory::FindAt(hero.character, IT_BASE, 1);
             ask(Packet(C2G_ITEM).Byte(IP_SELL).Byte(1).Long(sold.uid).Byte(IT_BASE).Short(1).Int32(sold.count));
         }},
        {"a quest's reward",
         [&] {
             // Completion comes before the reward, and both requests give the number of the
             // quest's tasks as the step reached.
             ask(Packet(C2G_QUEST).Byte(QP_COMPLETE).Byte(1).Int32(1).Int32(questTasks).Byte(0).Int32(0));
             ask(Packet(C2G_QUEST).Byte(QP_REWARD).Byte(1).Int32(1).Int32(questTasks).Byte(0).Int32(0));
         }},
    };
    for (const auto& test : cases) {
        const std::string before = KeptTextOf(hero.character);
        test.play();
        first.Update();
        // The copy below must wait for this, or it could catch the file before the answered change
        // is written.
        first.roster.WaitUntilSaved();
        const std::string answered = KeptTextOf(hero.character);
        // The texts are long: a failure names the case only.
        EXPECT_TRUE(answered != before) << test.what << " changes the character";
        std::filesystem::copy_file(folder / "save.xml", killed, std::filesystem::copy_options::overwrite_existing);
        // Opens the copy, so the first sandbox keeps running on its own file for the next case.
        Sandbox relaunched(SandboxOptions{test::PackedContent().root, killed}, clock);
        const Character* kept = relaunched.roster.Find("용사");
        ASSERT_TRUE(kept) << test.what;
        EXPECT_TRUE(KeptTextOf(*kept) == answered) << test.what << " is kept";
        // The texts compared above both come from characters, so they would agree even on an
        // outdated place. These two checks hold the saved place against the player in the world.
        EXPECT_EQ(kept->map, hero.zone.map) << test.what << ": where the world has him";
        EXPECT_EQ(kept->position, hero.position) << test.what;
    }
}

// The day's connection time is the server's count: a stay still going when the sandbox stops is kept with the day.
TEST_F(SandboxSession, TheTimeConnectedTodayOutlastsASandboxStoppedDuringTheStay) {
    const test::TempDir folder;
    const SandboxOptions options{test::PackedContent().root, folder / "save.xml"};
    {
        Sandbox first(options, clock);
        first.game.SetNow(DateTime(2026, 3, 4, 12));
        first.game.AddScriptedPlayer("용사");
        // 14400 steps of 0.05 seconds make 720 seconds. The player never leaves, so the sandbox's
        // end has to count the stay itself.
        for (int step = 0; step < 12 * 60 * 20; ++step) {  // twelve minutes
            clock.Advance(kStepSeconds);
            first.Update();
        }
    }
    Sandbox second(options, clock);
    // Eight minutes after the first sandbox stopped, on the same day. The bounds below, 719 to 720
    // seconds, show that this gap is not counted.
    second.game.SetNow(DateTime(2026, 3, 4, 12, 20));
    Player& hero = second.game.AddScriptedPlayer("용사");
    const auto tracks = Take(hero, G2C_ATTENDANCE);
    ASSERT_EQ(tracks.size(), 3U);
    const int seconds = PacketReader(ByteView(tracks[2]).subspan(5)).ReadInt32();
    EXPECT_GE(seconds, 12 * 60 - 1);
    EXPECT_LE(seconds, 12 * 60);

    second.game.Handle(
        hero, Packet(C2G_ATTENDANCE).Byte(ATTP_REWARD).Int32(ATTENDANCE_TYPE_KEEP_CONNECT).Int32(seconds).Int32(1));
    EXPECT_EQ(ConnectionRewardsClaimed(hero.character), 1) << "the ten minutes' reward";
}

// A stay across four in the morning: the minutes after it are the new day's, and earn its first reward.
TEST_F(SandboxSession, AStayAcrossTheDaysStartCountsTheNewDaysTime) {
    const test::TempDir folder;
    Sandbox stay(SandboxOptions{test::PackedContent().root, folder / "save.xml"}, clock);
    stay.game.SetNow(DateTime(2026, 3, 4, 3, 55));
    Player& hero = stay.game.AddScriptedPlayer("용사");
    // 24000 steps of 0.05 seconds make 1200 seconds: 300 before four o'clock and 900 after it.
    for (int step = 0; step < 20 * 60 * 20; ++step) {  // twenty minutes, fifteen of them after 04:00
        clock.Advance(kStepSeconds);
        stay.Update();
    }
    // The request claims zero seconds and is still rewarded, so the server goes by its own count
    // and not by the client's number.
    stay.game.Handle(hero,
                     Packet(C2G_ATTENDANCE).Byte(ATTP_REWARD).Int32(ATTENDANCE_TYPE_KEEP_CONNECT).Int32(0).Int32(1));
    EXPECT_EQ(ConnectionRewardsClaimed(hero.character), 1) << "the new day's ten minutes' reward";
    // Taken after the stay, so the last packet has the latest count. A count that ran on from the
    // old day would be near 1200 instead of 900.
    const auto tracks = Take(hero, G2C_ATTENDANCE);
    ASSERT_FALSE(tracks.empty());
    const int seconds = PacketReader(ByteView(tracks.back()).subspan(5)).ReadInt32();
    EXPECT_GE(seconds, 15 * 60 - 1) << "only the new day's time";
    EXPECT_LE(seconds, 15 * 60 + 1);
}

TEST_F(SandboxSession, ServesTheStatusAndTheBundlesAsScripted) {
    ClientConfig config;
    box.Configure(config);
    // Takes the request's starter, Get or Head, as an argument, and waits so that the result can
    // be read at once.
    const auto fetch = [&](const std::string& path, auto start) {
        HttpRequest request = start(config.contentServer + path, {});
        WaitForTraffic();
        return request;
    };
    const std::string bundle = "/ORVANE/Release/Android_All/Ver.1/tb_table.dat";
    const std::string bytes = ReadTextFile(test::PackedContent().Bundles() / "tb_table.dat");
    box.web.Steer([](WebScript& script) {
        script.maintenance = true;
        // One failure is scripted. The Head request does not use it up: the first Get fails with
        // an HTTP error and the second brings the file.
        script.failures["tb_table.dat"] = 1;
    });

    const auto status = Json::Parse(fetch("/shop/servercheck", HttpRequest::Get).Body());
    EXPECT_EQ((*status)["inspectInfo"]["status"].AsInt(), 1);
    EXPECT_EQ(fetch(bundle, HttpRequest::Head).ContentLength(), bytes.size());
    EXPECT_TRUE(fetch(bundle, HttpRequest::Get).IsHttpError());
    EXPECT_TRUE(fetch(bundle, HttpRequest::Get).Body() == bytes);
    // The coded slash decodes to a path that climbs out of its folder, and is answered as not
    // found.
    EXPECT_EQ(fetch("/Android_Test/..%2Fbuiltin.dat", HttpRequest::Get).StatusCode(), 404);

    // A stopped server gives a network error, unlike the scripted failure above, which is an HTTP
    // answer. After the restart the same address works again, so the configuration stays valid.
    box.web.Stop();
    EXPECT_TRUE(fetch(bundle, HttpRequest::Get).IsNetworkError());
    box.web.Start();
    EXPECT_FALSE(fetch(bundle, HttpRequest::Get).Failed());
}

// Another program's socket may be given the web port the moment the sandbox lets it go, as an outgoing connection on a
// busy machine can be. The sandbox closes all the same, and the port is that socket's. What this guards against is an
// end that throws, which ends the whole test program, rather than a failed check.
TEST(SandboxEnd, LetsItsWebPortGoEvenWhenAnotherSocketTakesItAtOnce) {
    SteppedClock clock;
    // Held by pointer so that the test can end the sandbox while the other thread is running.
    auto box = std::make_unique<Sandbox>(SandboxOptions{test::PackedContent().root}, clock);
    // The port is read now, because the sandbox that knows it is gone by the time it is free.
    sockaddr_in address{
        .sin_family = AF_INET, .sin_port = htons(box->web.Port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int taker = socket(AF_INET, SOCK_STREAM, 0);
    bool isTaken = false;
    // Tries to bind over and over, which fails while the sandbox holds the port and succeeds once
    // it is let go. The limit of twenty seconds keeps the join below from hanging if that never
    // happens.
    std::thread thief([&] {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!isTaken && std::chrono::steady_clock::now() < end) {
            isTaken = bind(taker, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        }
    });
    box.reset();
    // The flag is a plain bool written by the thread, so it is read here only after the join; the
    // socket is closed after it for the same reason.
    thief.join();
    close(taker);
    EXPECT_TRUE(isTaken);
}

}  // namespace
}  // namespace halcyra::sandbox
