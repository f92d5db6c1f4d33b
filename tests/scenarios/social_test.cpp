// Chat, friends and mail, played by taps and typing against the sandbox's scripted players.
#include "data/records/player_data.h"
#include "data/records/progress_records.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "net/protocol/packet_ids.h"
#include "net/protocol/social_protocols.h"
#include "sandbox/features/inventory.h"
#include "sandbox/features/mail.h"
#include "support/core/paths.h"
#include "support/game_test.h"
#include "ui/screens/items/pages/ui_item_info_source.h"
#include "ui/screens/items/ui_inventory.h"
#include "ui/screens/social/ui_chat.h"
#include "ui/screens/social/ui_chat_text_list.h"
#include "ui/screens/social/ui_friend_manager.h"
#include "ui/screens/social/ui_mail.h"
#include "ui/shell/ui_game_menu.h"
#include "world/object_manager.h"
#include "world/social/chat_manager.h"

namespace halcyra::test {
namespace {

// These indexes share one item table in the sandbox: gold and friend coins are counted by the same
// inventory call as a sword, so Owned serves for money too.
constexpr int kHeroEssence = 10227;
constexpr int kGold = 14001;
constexpr int kTrainingSword = 13;
constexpr int kFriendCoin = 14005;

// The fixture holds both ends of the game. Owned counts what the server's character has, while
// MailsHeld and ChatShown read what the client has been told. After a change on one side, a test
// has to step or wait before it reads the other.
class SocialScenario : public GameTest {
protected:
    void SetUp() override { EnterWorld({.level = 30}); }

    // Callers ask again by the same name and count on getting the player already there: Post does
    // so for each letter, and the delete question's test does so to make a friend leave.
    sandbox::Player& Scripted(const std::string& name) { return Server().AddScriptedPlayer(name); }

    // The letter goes straight into the sandbox's mail feature, with no taps. The steps afterwards
    // give the client time to hear of it, so MailsHeld can be read right after the call.
    void Post(const std::string& text, int itemIndex, int count) {
        Server().Get<sandbox::Mail>().Post(ServerPlayer().character, Scripted("달그림자").character, text, itemIndex,
                                           count);
        Step(3);
    }

    int Owned(int index) { return sandbox::Inventory::Count(ServerPlayer().character, index); }

    // The loop ends only when FreeSlot gives 0, which stands for a full bag. The filler must
    // therefore use up a slot with each Give; goods that pile up in one slot would keep it running
    // for ever.
    void FillTheBag() {
        auto& inventory = Server().Get<sandbox::Inventory>();
        while (inventory.FreeSlot(ServerPlayer().character) != 0) inventory.Give(ServerPlayer(), kTrainingSword);
        Step(3);
    }

    void OpenFriends() {
        Tap("Btn_Menu");
        Tap("친구");
        WaitFor("친구 목록");
    }

    // The scripted player, who accepts at once, becomes a friend.
    void Befriend(const std::string& name) {
        Scripted(name);
        // The request is handed to the server as though the client had sent it, which spares the
        // test the friend window. The wait then asks the client's own list, so the friendship is
        // known on both sides when this returns.
        Server().Handle(ServerPlayer(), sandbox::Packet(C2G_FRIEND).Byte(FP_REQUEST_NAME).String(name));
        WaitUntil([&] { return LocalPlayer()->CheckMyFriend(Server().roster.Find(name)->pid); }, name);
    }

    void OpenChat() {
        Tap("Btn_Chat");
        // The window's instance is tested first because it may still be null in the early steps of
        // the wait.
        WaitUntil([] { return UIChat::instance && UIChat::instance->isChat; }, "the chat window");
    }

    // The line goes to whichever channel or whisper target is chosen at the time. Nothing here
    // checks that it was sent, since some tests expect a refusal; callers look for the result
    // themselves.
    void Say(std::string_view text) {
        Tap("Write/Input");
        Type(text);
        Tap("Btn_Send");
        Step(3);
    }

    // Lines come with their raw markup, such as "[url=NAME:...]", and tests search for that too.
    // The newline after each keeps a search from matching across two lines.
    static std::string ChatShown() {
        std::string all;
        for (const std::string& line : UIChat::instance->textList->Paragraphs()) all += line + "\n";
        return all;
    }

    // Taps the chat list where a link whose address begins so is drawn.
    void TapLink(std::string_view address) {
        const Ref<UIChatTextList> list = UIChat::instance->textList;
        const Rect rect = list->WorldRect();
        // The list is probed in steps of a hundredth of its width and height, row by row, and the
        // first point over a matching link is tapped. A link must be drawn within the list's
        // rectangle and be bigger than one step to be found for certain.
        for (float y = 0.01F; y < 1; y += 0.01F) {
            for (float x = 0.01F; x < 1; x += 0.01F) {
                const Vec2 place = rect.At({x, y});
                if (list->LinkAt(place).starts_with(address)) return TapAt(place);
            }
        }
        // FAIL leaves only this helper. The test that called it is marked as failed but runs on,
        // so later checks may fail as a consequence.
        FAIL() << "no link to " << address;
    }

    size_t MailsHeld() { return LocalPlayer()->MailList.size(); }

    // The receive button of the row that describes its attachment so.
    void TakeFromRowOf(std::string_view attachment) {
        for (const Ref<UIMail_Item>& row : UIMail::instance->rows) {
            // The label must match in full, count and unit included, and the first such row wins.
            // Two letters with the same attachment could not be told apart here.
            if (row->MsgLabel->Text() == attachment) return Tap(row->GetNode().Find("Btn_Recv"));
        }
        FAIL() << "no row holds " << attachment;
    }
};

TEST_F(SocialScenario, ChatGoesOutOnEachChannelAndAScriptedPlayerWhispersBack) {
    Scripted("바람의창");
    OpenChat();
    Tap("Tabs/0");
    Say("안녕하세요 바보.");
    // The search text stops at the mask, so the check holds however many characters the masked
    // word leaves behind it.
    WaitUntil([] { return ChatShown().find("안녕하세요 *") != std::string::npos; }, "the masked local line");

    // "/w", a name and a word choose the whisper target; the word is not sent.
    Tap("Write/Input");
    Type("/w 바람의창 안녕");
    EXPECT_EQ(ChatManager::instance->currChatType, CT_WISPER);
    EXPECT_EQ(UIChat::instance->TargetLabel->Text(), "바람의창: ");
    EXPECT_EQ(UIChat::instance->inputText->Text(), "");
    Say("반가워요");
    WaitUntil([] { return ChatShown().find("(From.)[url=NAME:바람의창]") != std::string::npos; }, "the whisper back");
    EXPECT_NE(ChatShown().find("(To.)[url=NAME:바람의창]바람의창[/url]:  반가워요"), std::string::npos);

    // The name in a line chooses the whisper target.
    Tap("Write/Input");
    // Another target is set first so that the tap on the link has something to change. Without
    // this the target would still be the earlier name and the checks below would pass even if the
    // tap did nothing.
    Type("/w 새벽총성 잠깐 ");
    EXPECT_EQ(UIChat::instance->TargetLabel->Text(), "새벽총성: ");
    TapLink("NAME:바람의창");
    EXPECT_EQ(UIChat::instance->TargetLabel->Text(), "바람의창: ");
    EXPECT_EQ(ChatManager::instance->WisperTarget->Name, "바람의창");

    // The all-server channel costs gold and waits between lines.
    Tap("Tabs/2");
    // Gold is read before the line is said; the price is then taken from the window's own field,
    // so the test holds if the cost changes.
    const int gold = Owned(kGold);
    Say("첫 줄");
    WaitUntil([] { return ChatShown().find("[전체] ") != std::string::npos; }, "the all-server line");
    EXPECT_EQ(Owned(kGold), gold - UIChat::instance->ctAllCostCash);
    EXPECT_EQ(LocalPlayer()->GetMyMoney(IMT_GOLD), static_cast<uint64_t>(Owned(kGold))) << "the gold shown follows";
    // This follows the first line at once, while the channel's wait is still running, and that is
    // what gets it refused.
    Say("둘째 줄");
    EXPECT_EQ(UIChat::instance->inputText->Text(), "둘째 줄") << "the refused line stays in the input";
    EXPECT_EQ(ChatShown().find("둘째 줄"), std::string::npos);

    // Party chat alone is refused with a box; the guild tab without a guild with a toast.
    Tap("Tabs/5");
    Say("파티 구해요");
    WaitFor("파티에 가입해야 파티 채팅을 할 수 있습니다.");
    Tap("확인");
    Tap("Tabs/7");
    WaitFor("길드에 가입해야 길드 채팅을 할 수 있습니다.");
    // The party tab was entered and only its line refused, whereas the guild tab was refused
    // itself, so the channel remains the one chosen before.
    EXPECT_EQ(ChatManager::instance->currChatType, CT_PARTY);
}

TEST_F(SocialScenario, ASharedItemGoesOutAsALinkThatOpensTheItemsPage) {
    Tap("Btn_inventory");
    WaitUntil([] { return static_cast<bool>(UIInventory::instance); }, "the bag");
    if (Sees("가방 안내")) Tap("확인");
    Tap("Equipment/Weapon/Worn/UIInventoryItem");
    // The item's data is held here because its name and index are needed after the chat window has
    // opened.
    const Shared<ItemData> weapon = UIInventory::instance->itemInfoSource->data;
    Tap("Share");
    WaitUntil([] { return static_cast<bool>(UIChat::instance); }, "the chat window");
    // The input shows just the bracketed name; the link with its address appears once the line is
    // sent.
    EXPECT_EQ(UIChat::instance->inputText->Text(), "[" + weapon->item_name + "]");

    Tap("Tabs/0");
    Tap("Btn_Send");
    // The closing colon ends the number, so that index 13 would not match a link to 130.
    const std::string link = "[url=itemIndex:" + std::to_string(weapon->index()) + ":";
    WaitUntil([&] { return ChatShown().find(link) != std::string::npos; }, "the shared link");
    TapLink("itemIndex:" + std::to_string(weapon->index()) + ":");
    WaitUntil([] { return static_cast<bool>(UIGameMenu::instance->GetNode().FindInTree("UIItemPopupInfo")); },
              "the item's page");
}

TEST(SocialScenarios, ViewFiltersAndMacrosOutliveARestart) {
    // The folder is declared before the game and so is destroyed after it, which keeps it in place
    // through both runs.
    const TempDir folder;
    // The game sits in an optional instead of the fixture because the test must end it and start
    // another halfway.
    std::optional<Driver> game(std::in_place, DriverOptions{.dataDir = folder.Path(), .skipPatch = true});
    EnterWorld(*game, Hero{.level = 30});
    game->Tap("Btn_Chat");
    game->WaitUntil([] { return static_cast<bool>(UIChat::instance); }, "the chat window");
    game->Tap("Tabs/0");
    game->Tap("보기 설정");
    game->Tap(UIChat::instance->chatViewPopup->FindInTree("0"));
    game->Tap("Btn_ViewOk");
    EXPECT_EQ(ChatManager::instance->currChatOptionList,
              (std::vector<uint8_t>{CT_WISPER, CT_GUILD, CT_PARTY, CT_SIGHT, CT_ALL}));
    // The typed text is added to what the macro already holds, which is why the check after the
    // restart expects both words.
    game->Tap("Macro1");
    game->Type(" 여러분");

    // The first game is gone before the second starts. The folder is the one thing handed to both,
    // so what is checked below has to come from there.
    game.reset();
    game.emplace(DriverOptions{.dataDir = folder.Path(), .skipPatch = true});
    EnterWorld(*game, Hero{.level = 30});
    game->Tap("Btn_Chat");
    game->WaitUntil([] { return static_cast<bool>(UIChat::instance); }, "the chat window");
    EXPECT_EQ(UIChat::instance->macroList[0]->Text(), "안녕하세요 여러분");
    game->Tap("Tabs/0");
    EXPECT_EQ(UIChat::instance->viewFlags[0], 0) << "system lines stay hidden on the local tab";
    EXPECT_EQ(ChatManager::instance->currChatOptionList,
              (std::vector<uint8_t>{CT_WISPER, CT_GUILD, CT_PARTY, CT_SIGHT, CT_ALL}));
    // The flags follow the open tab: flag 0 was switched off on tab 0 alone, so it reads 0 there
    // and 1 here.
    game->Tap("Tabs/5");
    EXPECT_EQ(UIChat::instance->viewFlags[0], 1) << "and shown on the others";
}

TEST_F(SocialScenario, MailIsReceivedAndItsAttachmentTaken) {
    Post("선물입니다", kHeroEssence, 3);
    Post("골드 선물", kGold, 1500000);
    // An assertion that stops the test, since the rows and counts below mean nothing unless both
    // letters came.
    ASSERT_EQ(MailsHeld(), 2u);
    EXPECT_TRUE(Find("Btn_mail/new")->ActiveSelf()) << "the mail button says that mail came";

    Tap("Btn_mail");
    WaitFor("남은 우편 2개");
    EXPECT_TRUE(Sees("from. 달그림자"));
    EXPECT_TRUE(Sees("정제된 가이아의 조각 3개"));
    EXPECT_TRUE(Sees("1,500,000골드"));

    TakeFromRowOf("정제된 가이아의 조각 3개");
    WaitFor("남은 우편 1개");
    EXPECT_EQ(Owned(kHeroEssence), 3);
    EXPECT_EQ(MailsHeld(), 1u);
    EXPECT_FALSE(Sees("정제된 가이아의 조각 3개"));
}

TEST_F(SocialScenario, AFullBagRefusesAnItemButNotMoney) {
    Post("선물입니다", kHeroEssence, 3);
    FillTheBag();
    Tap("Btn_mail");
    WaitFor("남은 우편 1개");
    Tap("Btn_Recv");
    WaitFor("가방에 빈 칸이 부족합니다.");
    // The extra steps leave room for a late answer from the server, so the checks below would
    // notice an item delivered after the refusal.
    Step(5);
    EXPECT_EQ(MailsHeld(), 1u) << "the mail stays";
    EXPECT_TRUE(Sees("남은 우편 1개"));
    EXPECT_EQ(Owned(kHeroEssence), 0);

    // Taking everything is the server's to refuse: it says that nothing fitted.
    Post("골드 선물", kGold, 500);
    WaitFor("남은 우편 2개");
    const int64_t goldBefore = Owned(kGold);
    Tap("모두 받기");
    WaitFor("남은 우편 1개");
    // Money needs no free slot, so the 500 gold arrives while the other letter stays behind.
    EXPECT_EQ(Owned(kGold), goldBefore + 500);
    EXPECT_EQ(MailsHeld(), 1u);
}

TEST_F(SocialScenario, AFriendIsFoundAskedAcceptedGivenPointsAndDeleted) {
    const sandbox::Player& dawn = Scripted("새벽총성");
    Tap("Btn_Menu");
    Tap("친구");
    WaitFor("친구 목록");

    Tap("추천 친구");
    Tap("Search");
    Type("새벽총성");
    Tap("Btn_Search");
    WaitUntil([] { return UIFriendManager::instance->searchResult->ActiveSelf(); }, "the search result");
    Tap(UIFriendManager::instance->searchResult->GetNode().Find("Buttons/Btn_Request"));
    // The scripted player says yes at once and sends points with a gift.
    WaitUntil([] { return LocalPlayer()->FriendList.size() == 1; }, "the new friend");
    EXPECT_FALSE(UIFriendManager::instance->searchResult->ActiveSelf());
    // The pid is compared with the server's player, which shows that the friend is the one
    // searched for and not merely somebody of that name.
    EXPECT_EQ(LocalPlayer()->FriendList[0]->PID, dawn.character.pid);
    WaitUntil([this] { return MailsHeld() == 1; }, "the new friend's gift");

    Tap("친구 목록");
    WaitFor("접속중");
    EXPECT_TRUE(Sees("1/30명"));
    Tap("모두 보내기");
    Step(3);
    Wait(1.1);
    Tap("모두 받기");
    WaitUntil([&] { return Owned(kFriendCoin) > 0; }, "the friend coins");
    EXPECT_EQ(LocalPlayer()->FriendList[0]->PointSend, FPS_SEND_1);
    EXPECT_EQ(LocalPlayer()->FriendList[0]->PointRecv, FPS_RECV_0);

    // The toasts of the bulk actions pass first.
    Wait(5);
    Tap("삭제");
    WaitFor("새벽총성님을 친구 목록에서 삭제하시겠습니까?");
    Tap("YES_Btn");
    WaitUntil([] { return LocalPlayer()->FriendList.empty(); }, "the friend's deletion");
    EXPECT_TRUE(UIFriendManager::instance->rows.empty());
}

TEST_F(SocialScenario, TheDeleteQuestionKeepsTheFriendItWasAskedFor) {
    Befriend("바람의창");
    Befriend("새벽총성");
    OpenFriends();
    Wait(5);
    // The test rests on this order: the question must be asked from row 0, the row that will hold
    // the other friend after the new sorting.
    ASSERT_EQ(UIFriendManager::instance->rows[0]->listData.Name, "바람의창");
    Tap(UIFriendManager::instance->rows[0]->GetNode().Find("Buttons/Btn_Delete"));
    WaitFor("바람의창님을 친구 목록에서 삭제하시겠습니까?");

    // The first friend leaves the game, so the list is sorted and drawn again under the question.
    Server().Leave(Scripted("바람의창"));
    WaitUntil([] { return UIFriendManager::instance->rows[0]->listData.Name == "새벽총성"; }, "the new order");
    Tap("YES_Btn");
    WaitUntil([] { return LocalPlayer()->FriendList.size() == 1; }, "the deletion");
    // Had the answer gone by row, the friend now in row 0 would have been deleted. That this one
    // remains shows the question kept its own friend.
    EXPECT_EQ(LocalPlayer()->FriendList[0]->Name, "새벽총성");
}

TEST_F(SocialScenario, ABulkActionRepeatedBeforeItsAnswersActsOnlyOnTheRowsLeft) {
    for (const std::string name : {"바람의창", "새벽총성"}) {
        // Here the scripted players do the asking, so the requests land in the hero's received
        // list.
        Server().Handle(Scripted(name),
                        sandbox::Packet(C2G_FRIEND).Byte(FP_REQUEST_NAME).String(ServerPlayer().character.name));
    }
    WaitUntil([] { return LocalPlayer()->FriendRecvList.size() == 2; }, "the requests");
    int accepts = 0;
    // The handler only counts and sends nothing back, so the rows have to go by the tap itself and
    // not by an answer.
    Server().Route(C2G_FRIEND, FP_ACCEPT, [&](sandbox::Player&, PacketReader&) { ++accepts; });
    OpenFriends();
    Tap("받은 요청");
    WaitFor("모두 수락");
    Wait(5);
    Tap("모두 수락");
    Wait(1.5);
    Tap("모두 수락");
    Step(3);
    // Two requests make two accepts; asking again for the same rows would have made four.
    EXPECT_EQ(accepts, 2) << "the second tap finds no rows to ask again";
    EXPECT_TRUE(UIFriendManager::instance->rows.empty());
}

}  // namespace
}  // namespace halcyra::test
