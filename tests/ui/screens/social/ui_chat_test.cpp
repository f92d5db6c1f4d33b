// The chat window, its links and its whisper-target popup, without a server.
#include "ui/screens/social/ui_chat.h"
#include "base/text.h"
#include "data/records/player_data.h"
#include "data/util/message_names.h"
#include "engine/platform/platform.h"
#include "engine/platform/settings.h"
#include "engine/platform/user_input.h"
#include "engine/render/orbit_rig.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "presentation/camera/free_lock_game_camera.h"
#include "support/screen_test.h"
#include "ui/screens/social/ui_chat_popup_emoticon.h"
#include "ui/screens/social/ui_chat_popup_select_target.h"
#include "ui/screens/social/ui_chat_tab.h"
#include "ui/screens/social/ui_chat_text_list.h"
#include "ui/screens/social/ui_user_list_item.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "world/social/chat_manager.h"

namespace halcyra::test {
namespace {

// Fixture for the chat window. The chat manager is shared by the whole process and outlives the
// window, so the constructor clears its messages, target and channel before each test. `Open` goes
// through the menu as a player would and gives the window two frames to build itself.
class ChatWindowTest : public ScreenTest {
protected:
    ChatWindowTest() {
        chat.Clear();
        chat.WisperTarget.reset();
        chat.currChatType = CT_ALL;
        player->szName = "용사";
    }

    Ref<UIChat> Open() {
        menu->OpenMenu(UI_TYPE::CHAT);
        Step(2);
        return UIChat::instance;
    }

    // The page is looked up by its node's name anywhere under the menu, so one left over from an
    // earlier link would count as open too.
    bool ItemPageIsOpen() const { return static_cast<bool>(menu->GetNode().FindInTree("UIItemPopupInfo")); }

    // Member initialisers run before the constructor's body, so the reference is already bound
    // when the body resets the manager through it.
    ChatManager& chat = *ChatManager::instance;
};

TEST_F(ChatWindowTest, OnlyAnIndexOrAllFifteenValidValuesOpenAnItemsPage) {
    // Fifteen values follow the prefix: 13, 3, 1, 5, 120 and ten zeros. The failing cases below
    // change this address in one respect at a time, so each shows a single rule.
    const std::string full = "itemIndex:13:3:1:5:120:0:0:0:0:0:0:0:0:0:0";
    const std::pair<std::string, bool> cases[] = {
        {"itemIndex:13", true},
        {full, true},
        {"itemIndex:13:3:1", false},                              // neither one value nor fifteen
        {"itemIndex:13:3:1:5:120:0:0:0:0:0:0:0:0:0", false},      // fourteen
        {"itemIndex:13:300:1:5:120:0:0:0:0:0:0:0:0:0:0", false},  // a level beyond a byte
        {"itemIndex:13:3:1:5:12x:0:0:0:0:0:0:0:0:0:0", false},    // no number
        {"itemIndex:999999", false},                              // no such item
        {"itemIndex:", false},
        {"itemUID:77", false},  // not owned
        {"https://example.com/itemIndex", false},
        {"file:/etc/passwd", false},
    };
    for (const auto& [address, opens] : cases) {
        chat.ClickLink(address);
        Step();
        EXPECT_EQ(ItemPageIsOpen(), opens) << address;
        // The page is destroyed at once, or the next address would be judged by the page that this
        // one opened.
        if (const Ref<Node> page = menu->GetNode().FindInTree("UIItemPopupInfo")) page->DestroyNow();
    }
}

TEST_F(ChatWindowTest, APlayersLinkOpensTheWindowOnTheWhisperChannelWithThatTarget) {
    // The window is still closed here, so the link has to open it as well as set the channel and
    // the target.
    chat.ClickLink("NAME:나그네");
    Step(2);
    ASSERT_TRUE(UIChat::instance);
    EXPECT_EQ(chat.currChatType, CT_WISPER);
    EXPECT_EQ(chat.WisperTarget->Name, "나그네");
    EXPECT_EQ(UIChat::instance->chatTypeLabel->Text(), "귓속말");

    // The target chosen by the previous link must survive, so this check depends on the order of
    // the two clicks.
    chat.ClickLink("NAME:");
    EXPECT_EQ(chat.WisperTarget->Name, "나그네") << "an empty name chooses nobody";
}

TEST_F(ChatWindowTest, ReopeningOnAWhisperTargetNamesTheWhisperChannel) {
    // The target and the channel disagree on purpose: a target is set while the channel is still
    // the one for all. Opening the window settles this in favour of the target.
    chat.WisperTarget = BaseMember{.PID = 0, .Name = "나그네", .isConnect = true};
    chat.currChatType = CT_ALL;
    const Ref<UIChat> window = Open();
    EXPECT_EQ(chat.currChatType, CT_WISPER);
    EXPECT_EQ(window->chatTypeLabel->Text(), "귓속말");
    EXPECT_EQ(window->TargetLabel->Text(), "나그네: ");
}

TEST_F(ChatWindowTest, AMessageOfSeveralLinesKeepsItsOrderWhenTheListIsRebuilt) {
    const Ref<UIChat> window = Open();
    window->ChangChatType(CT_SIGHT);
    // The doubled backslash puts a backslash and the letter n into the message, two characters and
    // not a line break. The chat splits the text at this pair.
    chat.RecvChat(CT_SIGHT, "나그네", "첫째\\n둘째\\n셋째", true, false);
    const auto& shown = window->textList->Paragraphs();
    ASSERT_GE(shown.size(), 3u);
    // New lines are added at the end of the list, so the first line of a message of three is the
    // third from last.
    EXPECT_EQ(shown[shown.size() - 3], "첫째");

    chat.ChangeTab(CT_SIGHT, false);
    // `shown` refers to the window's live list, so this copy, taken after the tab change, holds
    // the rebuilt lines.
    std::vector<std::string> lines(shown.begin(), shown.end());
    const auto first = std::ranges::find(lines, "첫째");
    ASSERT_NE(first, lines.end());
    // Two lines are read behind the first, so both have to exist before the iterator is moved on.
    ASSERT_LT(first + 2, lines.end());
    EXPECT_EQ(*(first + 1), "둘째");
    // The closing tags come once, behind the last line, and the lines before it are plain.
    EXPECT_EQ(*(first + 2), "셋째 [-][FF]");
}

TEST_F(ChatWindowTest, TheWhisperTargetIsACopyAndALoginRefillsOnlyTheFriendTab) {
    // Makes a friend who is online, with just the fields that a row of the popup needs.
    auto friendOf = [](int pid, const char* name) {
        auto member = MakeShared<FriendMember>();
        member->PID = pid;
        member->Name = name;
        member->isConnect = true;
        return member;
    };
    player->FriendList = {friendOf(7, "나그네")};
    const Ref<UIChat> window = Open();
    window->OpenPopup("SelectTargetPopup");
    Step();
    const Ref<UIChatPopupSelectTarget> popup =
        window->GetNode().FindInTree("SelectTargetPopup")->Get<UIChatPopupSelectTarget>();
    ASSERT_EQ(popup->rows.size(), 1u);
    // Choosing a row hands its player to the chat manager. The steps below refill the same popup
    // with someone else to show that the target does not follow the row.
    popup->rows[0]->ClickSelectBtn();
    EXPECT_EQ(chat.WisperTarget->Name, "나그네");

    // The row shows another player after a refill; the target stays.
    player->FriendList = {friendOf(8, "길손")};
    window->OpenPopup("SelectTargetPopup");
    Step();
    ASSERT_EQ(popup->rows.size(), 1u);
    // The row count is one before and after, so only the name shows that the refill took place.
    EXPECT_EQ(popup->rows[0]->data.Name, "길손");
    EXPECT_EQ(chat.WisperTarget->Name, "나그네");
    // The window keeps a target of its own beside the manager's, and both have to stay with the
    // player who was chosen.
    EXPECT_EQ(window->WisperTarget->Name, "나그네");

    EXPECT_FALSE(popup->emptyLabel->ActiveSelf());
    popup->ClickTab(popup->tabArray[UIChatPopupSelectTarget::kGuild]->GetNode());
    EXPECT_TRUE(popup->rows.empty());
    EXPECT_TRUE(popup->emptyLabel->ActiveSelf()) << "an empty list says so";
    // The login message arrives while the guild tab is shown. A refill from the friend list at
    // this point would put 길손 among the guild's members, so the rows must still be empty
    // afterwards.
    CommonUtil::SendMSGObject(Messages::OnRecvFriendLogin);
    EXPECT_TRUE(popup->rows.empty()) << "the guild tab keeps its rows";
    popup->ClickTab(popup->tabArray[UIChatPopupSelectTarget::kFriends]->GetNode());
    // Returning to the friend tab fills it from the list again and hides the label for an empty
    // list.
    EXPECT_EQ(popup->rows.size(), 1u);
    EXPECT_FALSE(popup->emptyLabel->ActiveSelf());
}

TEST_F(ChatWindowTest, AnEmoticonGoesAtTheEndOfTheInputAsItsCharacter) {
    const Ref<UIChat> window = Open();
    window->ChangChatType(CT_SIGHT);
    window->OnChangeChat("안녕");
    window->OpenPopup("EmoticonPopup");
    Step();
    const Ref<Node> popup = window->GetNode().FindInTree("EmoticonPopup");
    // The buttons are named by the decimal code of their character, and the popup offers a button
    // for 1009 but none for 969.
    ASSERT_TRUE(popup->FindInTree("1009"));
    EXPECT_FALSE(popup->FindInTree("969"));
    popup->Get<UIChatPopupEmoticon>()->ClickEmoticon("976");
    // 976 is 0x3D0, so the button's name becomes the character U+03D0. It goes behind the text
    // already typed, wrapped in a white colour tag that is closed again so that later text is not
    // coloured.
    EXPECT_EQ(window->inputText->Text(), "안녕[ffffff]" + ToUtf8(std::u32string(1, U'\u03D0')) + "[-]");
    EXPECT_FALSE(popup->ActiveSelf());
}

TEST_F(ChatWindowTest, TheInputComposesHangulTakesAPasteAndCountsUtf16Units) {
    const Ref<UIChat> window = Open();
    window->ChangChatType(CT_SIGHT);
    Tap(window->inputText->GetNode());
    // The second argument marks a syllable that is still being composed. Each event replaces the
    // one before it, and the label shows the syllable while the input's own text stays empty.
    for (const char* syllable : {"ㅎ", "하", "한"}) {
        UserInput::instance->Post(TextEvent{syllable, true});
        Step();
        EXPECT_EQ(window->inputText->Text(), "") << "a syllable in the making is not yet text";
        EXPECT_NE(window->inputText->GetLabel()->Text().find(syllable), std::string::npos) << "but it shows";
    }
    // Without the mark the same syllable is final and becomes text.
    UserInput::instance->Post(TextEvent{"한"});
    Step();
    EXPECT_EQ(window->inputText->Text(), "한");

    // A paste arrives whole; past the limit of 60 units the rest is dropped, and a character beyond the basic plane
    // counts twice.
    UserInput::instance->Post(TextEvent{std::string(57, 'a') + "\U0001F600\U0001F600"});
    Step();
    // The syllable and 57 letters make 58 units. The first emoji takes two and reaches 60 exactly,
    // and the second would need 62, so it is dropped whole and not cut in half.
    EXPECT_EQ(window->inputText->Text(), "한" + std::string(57, 'a') + "\U0001F600");
    EXPECT_EQ(ToUtf16(window->inputText->Text()).size(), 60u);
}

TEST_F(ChatWindowTest, LeavingATabClosesItsOptionPanel) {
    const Ref<UIChat> window = Open();
    window->ClickTab(CT_SIGHT);
    window->OpenChatTabOption();
    // The tab is taken by its position in the array, so its channel is checked before the rest
    // relies on it.
    const Ref<UIChatTab> local = window->chatTabArray[1];
    ASSERT_EQ(local->chatType, CT_SIGHT);
    ASSERT_TRUE(local->OptionObj->ActiveSelf());
    // The option panel belongs to the tab that is being left, so choosing another tab has to close
    // it there.
    window->ClickTab(CT_PARTY);
    EXPECT_FALSE(local->OptionObj->ActiveSelf());
    EXPECT_TRUE(window->chatTabArray[3]->CheckImage->ActiveSelf()) << "the new tab still looks chosen";
    EXPECT_FALSE(local->CheckImage->ActiveSelf());
}

// A tab's new mark says that it holds lines not yet seen: choosing the tab shows them, so the mark goes, however the
// tab was chosen, and the marks of the other tabs stay.
TEST_F(ChatWindowTest, ChoosingATabClearsItsNewMarkAndNoOther) {
    // Finds the tab by its channel and not by its position. An unknown channel is reported as a
    // failure, since the plain false would read as a tab without a mark.
    const auto marked = [](const Ref<UIChat>& window, int channel) {
        for (const Ref<UIChatTab>& tab : window->chatTabArray) {
            if (tab->chatType == channel) return tab->newIcon->ActiveSelf();
        }
        ADD_FAILURE() << "no tab of channel " << channel;
        return false;
    };
    // The lines arrive before the window exists, so the marks have to come from what the chat
    // manager kept and not from an event that the window received.
    for (const CHAT_TYPE channel : {CT_SYSTEM, CT_SIGHT, CT_PARTY})
        chat.RecvChat(channel, "나그네", "새 줄", true, false);
    const Ref<UIChat> window = Open();
    ASSERT_TRUE(marked(window, CT_SYSTEM));
    ASSERT_TRUE(marked(window, CT_SIGHT));
    ASSERT_TRUE(marked(window, CT_PARTY));

    Tap("시스템");
    EXPECT_FALSE(marked(window, CT_SYSTEM)) << "the tab that was tapped";
    EXPECT_TRUE(marked(window, CT_SIGHT));

    Tap("Btn_ChatType");
    // The chooser is the second way to change the channel and does not touch the tab itself. Its
    // entry "3" leads to the channel checked on the next line, whose mark has to go just the same.
    Tap(*window->chatTypePopup->FindInTree("3"));
    ASSERT_EQ(chat.currChatType, CT_SIGHT);
    EXPECT_FALSE(marked(window, CT_SIGHT)) << "the tab that the channel chooser chose";
    EXPECT_TRUE(marked(window, CT_PARTY));
}

// The back action takes the view popup away as its own button does, switches applied and kept, and leaves the window.
TEST_F(ChatWindowTest, BackClosesOnlyTheViewPopupAndAppliesItsSwitches) {
    const Ref<UIChat> window = Open();
    Tap("Tabs/0");
    Tap("보기 설정");
    ASSERT_TRUE(window->chatViewPopup->ActiveSelf());
    // Flips one switch while the popup is open. Its effect is checked only after the back action,
    // which is when the switches are applied.
    Tap(*window->chatViewPopup->FindInTree("0"));
    Back();
    Step();
    ASSERT_TRUE(UIChat::instance) << "the window stays";
    EXPECT_FALSE(window->chatViewPopup->ActiveSelf());
    // The system channel is the one missing from the list, since its switch was turned off.
    EXPECT_EQ(chat.currChatOptionList, (std::vector<uint8_t>{CT_WISPER, CT_GUILD, CT_PARTY, CT_SIGHT, CT_ALL}));
    // The fallback of 1 differs from the expected 0, so the check passes only if the switch was
    // really stored.
    EXPECT_EQ(Settings::instance->GetInt("CHAT_VIEW_SIGHT_SYSTEM", 1), 0);
    // The stored switch is removed so that neither the rest of this test nor a later one starts
    // with the system channel hidden.
    Settings::instance->Remove("CHAT_VIEW_SIGHT_SYSTEM");

    // Going with the window, the popup applies nothing.
    Tap("보기 설정");
    Tap(*window->chatViewPopup->FindInTree("3"));
    menu->Close_Window();
    Step(2);
    // Here the fallback equals the expected value: with nothing stored the result is 1, while an
    // applied switch would have left a 0.
    EXPECT_EQ(Settings::instance->GetInt("CHAT_VIEW_SIGHT_PARTY", 1), 1);
}

TEST_F(ChatWindowTest, WhileTheWindowExistsTheCameraFramesThePlayerRightOfCentre) {
    // On a hidden node the rig does not look for a player to follow.
    const Ref<Node> rigNode = Node::Create("Rig");
    rigNode->SetActive(false);
    const Ref<OrbitRig> rig = rigNode->Add<OrbitRig>();
    // The orbits have to exist before the window opens, because the loops below check nothing on
    // an empty list.
    rig->orbits.resize(3);
    FreeLockGameCamera::instance = rigNode->Add<FreeLockGameCamera>();
    FreeLockGameCamera::instance->freeLookRig = rig;

    Open();
    // 0.5 is the centre of the screen, so 0.65 moves the player to the right. Closing the window
    // has to bring every orbit back to 0.5.
    for (const OrbitRig::Orbit& orbit : rig->orbits) EXPECT_FLOAT_EQ(orbit.screenX, 0.65F);
    menu->Close_Window();
    Step(2);
    ASSERT_FALSE(UIChat::instance);
    for (const OrbitRig::Orbit& orbit : rig->orbits) EXPECT_FLOAT_EQ(orbit.screenX, 0.5F);
    // The camera instance is global and points to this test's rig, so it is cleared before the rig
    // goes away.
    FreeLockGameCamera::instance = nullptr;
}

TEST_F(ChatWindowTest, TheEnterKeySendsOnTheDesktopAndNotOnAPhone) {
    const Ref<UIChat> window = Open();
    window->ChangChatType(CT_SIGHT);
    Tap(window->inputText->GetNode());
    UserInput::instance->Post(TextEvent{"안녕"});
    Step();
    // A posted key is handled in the next step, so the flag has to stay false until that step is
    // over. It is set back before the checks, and the second Enter then runs as on the desktop.
    Platform::instance->isDesktop = false;
    UserInput::instance->Post(KeyEvent{Key::Enter});
    Step();
    Platform::instance->isDesktop = true;
    EXPECT_EQ(window->inputText->Text(), "안녕") << "a phone's keyboard sends nothing";
    UserInput::instance->Post(KeyEvent{Key::Enter});
    Step();
    EXPECT_EQ(window->inputText->Text(), "") << "sent and emptied";
}

TEST_F(ChatWindowTest, APlayerRowWhispersToItsPlayerOnlyWhileTheChatIsOpen) {
    const Ref<UIUserListItem> row =
        UIObjectPool::instance->Open<UIUserListItem>(UI_TYPE::USERLISTITEM, menu->goMenuRoot);
    ASSERT_TRUE(row);
    PlayerData other;
    other.szName = "나그네";
    other.nPID = 9;
    row->SetData(other);
    EXPECT_EQ(row->NameLabel->Text(), "나그네");
    // With no chat window open the click must leave the manager without a target. The same click
    // after `Open` chooses the player, so the open window is the only difference between the two.
    row->CickItem();
    EXPECT_FALSE(chat.WisperTarget);

    const Ref<UIChat> window = Open();
    row->CickItem();
    EXPECT_EQ(chat.currChatType, CT_WISPER);
    ASSERT_TRUE(chat.WisperTarget);
    // The id is compared as well as the name, since a whisper target made from a bare name, as in
    // the test of reopening, carries an id of 0.
    EXPECT_EQ(chat.WisperTarget->PID, 9);
    EXPECT_EQ(window->TargetLabel->Text(), "나그네: ");
}

}  // namespace
}  // namespace halcyra::test
