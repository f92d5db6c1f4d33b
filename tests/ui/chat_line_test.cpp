// The chat model and the HUD's chat line, without a server.
#include "engine/platform/settings.h"
#include "engine/ui/tween.h"
#include "presentation/options/option_manager.h"
#include "support/screen_test.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/social/bwf_manager.h"
#include "ui/screens/social/ui_bottom_chat.h"
#include "ui/screens/social/ui_chat_text_list.h"
#include "world/social/chat_manager.h"

namespace halcyra::test {
namespace {

class ChatLineTest : public ScreenTest {
protected:
    // The HUD is instantiated first, since its chat line is reached through
    // UIBottomChat::isInstance. The lines and the notice guard are then emptied, so that a notice
    // already seen cannot hold back the first one of a test. The name set here is the one the
    // whispers below are addressed to.
    ChatLineTest() {
        Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Main3"));
        Step();
        chat.Clear();
        chat.currMsgIndex = 0;
        player->szName = "용사";
    }

    // Searches from the newest line back, so cases of the same channel can follow one another
    // without clearing the chat. It gives "none" when the channel has no line.
    std::string LastLine(int type) const {
        for (auto line = chat.chatList().rbegin(); line != chat.chatList().rend(); ++line) {
            if (line->type == type) return line->msg;
        }
        return "none";
    }

    // Reads the paragraphs from the text list itself, so the lines can be checked even while the
    // HUD line is hidden.
    std::deque<std::string> HudLines() const { return UIBottomChat::isInstance->textList->Paragraphs(); }

    ChatManager& chat = *ChatManager::instance;
};

TEST_F(ChatLineTest, LinesAreFormattedForTheirChannel) {
    // A whisper's text begins with the addressee's name, which is cut from the shown line. If the
    // sender is someone else, the line reads From and links the sender; if the sender is the
    // player, it reads To and links the addressee. A system text that opens with a colour keeps it
    // in front of the [System] prefix, while a plain one gets white. The guild line, sent as a
    // client message, gets no name at all.
    const std::tuple<int, const char*, const char*, bool, const char*> cases[] = {
        {CT_WISPER, "나그네", "용사 안녕 친구", false,
         "[FF00DD](From.)[url=NAME:나그네]나그네[/url]:  안녕 친구 [-][FF][-]"},
        {CT_WISPER, "용사", "나그네 잘가", false, "[FF00DD](To.)[url=NAME:나그네]나그네[/url]:  잘가 [-][FF][-]"},
        {CT_SYSTEM, "System", "알림", false, "[ffffff][System] 알림 [-][FF][-]"},
        {CT_SYSTEM, "System", "[FF2424][System] 독[-]", false, "[FF2424][System] 독[-] [-][FF]"},
        {CT_GUILD, " ", "[00FF00]길드 공지", true, "[00FF00]길드 공지 [-][FF]"},
    };
    for (const auto& [type, name, text, isClientMsg, shown] : cases) {
        chat.RecvChat(type, name, text, isClientMsg, false);
        EXPECT_EQ(LastLine(type), shown) << text;
    }
}

TEST_F(ChatLineTest, ChannelsKeepTheirOwnHundredLinesAndUnknownOnesAreDropped) {
    chat.RecvChat(CT_SIGHT, "나그네", "첫 줄", false, false);
    // Sends 101 guild lines, numbered 0 to 100. The limit of a hundred drops number 0, so number 1
    // follows the sight line in the list. That sight line is older than all of them but stays,
    // because each channel is counted by itself.
    for (int i = 0; i <= 100; ++i) chat.RecvChat(CT_GUILD, " ", "길드 " + std::to_string(i), true, false);
    EXPECT_EQ(chat.Count(CT_GUILD), 100);
    EXPECT_EQ(chat.chatList().front().msg, "첫 줄 [-][FF]");
    EXPECT_EQ(chat.chatList()[1].msg, "길드 1 [-][FF]");

    // The four calls that follow add no line: a cheat command, a type above the counted channels,
    // a negative type, and a whisper while whispers are refused.
    const size_t stored = chat.chatList().size();
    chat.RecvChat(CT_CHEAT, "용사", "/levelup", false, false);
    chat.RecvChat(8, "용사", "past the counters", false, false);
    chat.RecvChat(-1, "용사", "before them", false, false);
    OptionManager::instance->SetWhisperOption(1);
    chat.RecvChat(CT_WISPER, "나그네", "용사 안 들려", false, false);
    EXPECT_EQ(chat.chatList().size(), stored);
    EXPECT_EQ(chat.Count(CT_WISPER), 0);
    // The refused whisper stores no line, yet its channel is listed among those with something
    // new.
    EXPECT_TRUE(std::ranges::find(chat.NewChatType, CT_WISPER) != chat.NewChatType.end());
    // Refusing whispers hides the replies; the player's own whisper is still written, so that he sees it left.
    chat.RecvChat(CT_WISPER, "용사", "나그네 거부 시험", false, false);
    OptionManager::instance->SetWhisperOption(0);
    EXPECT_EQ(LastLine(CT_WISPER), "[FF00DD](To.)[url=NAME:나그네]나그네[/url]:  거부 시험 [-][FF][-]");
}

TEST_F(ChatLineTest, TheHudLineShowsWhatTheChatWindowWouldUntilTheWindowChooses) {
    // Before the window has been opened, the line shows what its first tab would: every channel unless hidden there.
    chat.RecvChat(CT_SIGHT, "나그네", "처음부터 보여", false, false);
    chat.RecvChat(CT_GUILD, " ", "길드도 보여", true, false);
    EXPECT_TRUE(Sees("처음부터 보여"));
    EXPECT_TRUE(Sees("길드도 보여"));
    const std::vector<uint8_t> everything = {CT_SYSTEM, CT_WISPER, CT_GUILD, CT_PARTY, CT_SIGHT, CT_ALL};
    EXPECT_EQ(chat.currChatOptionList, everything);
    Settings::instance->SetInt("CHAT_VIEW_ALL_GUILD", 0);
    Settings::instance->SetInt("CHAT_VIEW_ALL_ALL", 0);
    // Both settings are 0, but only the guild channel leaves the filter; CT_ALL stays in its own
    // tab whatever its setting says. The keys belong to the first tab, so the filters of the guild
    // and system tabs remain complete.
    EXPECT_EQ(ChatManager::StoredViewFilter(CT_ALL),
              (std::vector<uint8_t>{CT_SYSTEM, CT_WISPER, CT_PARTY, CT_SIGHT, CT_ALL}));
    EXPECT_EQ(ChatManager::StoredViewFilter(CT_GUILD), everything);
    EXPECT_EQ(ChatManager::StoredViewFilter(CT_SYSTEM), everything);
    Settings::instance->Remove("CHAT_VIEW_ALL_GUILD");
    Settings::instance->Remove("CHAT_VIEW_ALL_ALL");

    // What the chat window does when it applies a tab's filter and closes.
    chat.currChatOptionList = {CT_SIGHT, CT_SYSTEM};
    // Rebuilding applies the new filter to lines already stored, which is why the earlier guild
    // line disappears. Lines that come later are filtered as they arrive, as the next two calls
    // show.
    chat.RebuildBottomChat();
    EXPECT_TRUE(Sees("처음부터 보여"));
    EXPECT_FALSE(Sees("길드도 보여"));
    chat.RecvChat(CT_SIGHT, "나그네", "새 줄", false, false);
    chat.RecvChat(CT_GUILD, " ", "길드만", true, false);
    EXPECT_TRUE(Sees("새 줄"));
    EXPECT_FALSE(Sees("길드만"));

    const Ref<AlphaTween> blink = Find("Btn_Chat")->Get<AlphaTween>();
    EXPECT_FALSE(blink->Enabled());
    // Whispers are not in the filter set above, so this one cannot show in the line; the chat
    // button blinks and carries the new mark instead.
    chat.RecvChat(CT_WISPER, "나그네", "용사 몰래", false, false);
    EXPECT_TRUE(blink->Enabled());
    EXPECT_TRUE(Sees("Btn_Chat/new"));
    UIBottomChat::isInstance->NewMsgCheck();
    EXPECT_FALSE(blink->Enabled());
    // The tween may stop at any point of its fade, so the button must be put back to full opacity,
    // or it would stay half faded.
    EXPECT_FLOAT_EQ(Find("Btn_Chat")->Get<Widget>()->Alpha(), 1);

    Tap("Btn_Hide");
    EXPECT_FALSE(Sees("새 줄"));
    // It goes on taking lines while hidden.
    chat.RecvChat(CT_SIGHT, "나그네", "숨은 동안", false, false);
    // Checked in the text list, since nothing of the line can be seen until the chat button brings
    // it back.
    EXPECT_EQ(HudLines().back(), "숨은 동안 [-][FF]");
    Tap("Btn_Chat");
    EXPECT_TRUE(Sees("숨은 동안"));
}

// The plate behind the lines is as tall as the lines that show, up to the four that fit, and absent with none.
TEST_F(ChatLineTest, ThePlateBehindTheLinesGrowsWithThem) {
    // With one channel in the filter and no line stored, the plate has nothing to back and is
    // absent. Each change is followed by a Step before the plate is measured.
    chat.currChatOptionList = {CT_SIGHT};
    chat.RebuildBottomChat();
    Step();
    EXPECT_FALSE(Sees("Line/Backing"));

    chat.RecvChat(CT_SIGHT, "나그네", "한 줄", false, false);
    Step();
    ASSERT_TRUE(Sees("Line/Backing"));
    const Ref<Widget> plate = Find("Line/Backing")->Get<Widget>();
    const float one = plate->Height();
    chat.RecvChat(CT_SIGHT, "나그네", "두 줄", false, false);
    Step();
    const float two = plate->Height();
    EXPECT_GT(two, one);
    for (int i = 0; i < 6; ++i) chat.RecvChat(CT_SIGHT, "나그네", "더", false, false);
    Step();
    // The height for one line may include a margin, so the height of a line is taken as the
    // difference between two lines and one. Eight lines have been sent by now and four fit, which
    // gives the first line's height plus three more.
    const float lineHeight = two - one;
    EXPECT_FLOAT_EQ(plate->Height(), one + 3 * lineHeight);
    EXPECT_LE(plate->Height() - 2 * lineHeight, UIBottomChat::isInstance->textList->Height());
}

// The hide button stands at the plate's top right corner, however many lines the plate holds.
TEST_F(ChatLineTest, TheHideButtonKeepsToThePlatesTop) {
    chat.currChatOptionList = {CT_SIGHT};
    const Ref<Widget> button = Find("Line/Btn_Hide")->Get<Widget>();
    for (const int lines : {1, 2, 4}) {
        // Cleared before the rebuild, so that each round starts from an empty plate and holds
        // exactly the number of lines it names.
        chat.Clear();
        chat.RebuildBottomChat();
        for (int i = 0; i < lines; ++i) chat.RecvChat(CT_SIGHT, "나그네", "줄", false, false);
        Step();
        const Rect plate = Find("Line/Backing")->Get<Widget>()->WorldRect();
        EXPECT_FLOAT_EQ(button->WorldRect().max.y, plate.max.y) << lines << " lines";
        // The button begins at or beyond the plate's right edge, so it covers none of the text.
        EXPECT_GE(button->WorldRect().min.x, plate.max.x) << lines << " lines";
    }
}

TEST_F(ChatLineTest, ASystemNoticeShowsOnceASecond) {
    chat.currChatOptionList = {CT_SYSTEM};
    // Counts the stored system lines, not the visible ones, so lines scrolled out of the HUD still
    // count.
    const auto notices = [&] {
        return std::ranges::count_if(chat.chatList(),
                                     [](const ChatManager::ChatData& line) { return line.type == CT_SYSTEM; });
    };
    chat.SendSystemMsg(20032);
    chat.SendSystemMsg(20032);
    chat.SendSystemMsg(20032);
    EXPECT_EQ(notices(), 1);
    // The guard holds back a repeat of the same number only. A different number passes at once,
    // its repeat is dropped, and after 1.1 seconds it is let through again: one notice of 20032
    // and two of 10001 make three.
    chat.SendSystemMsg(10001);
    EXPECT_EQ(notices(), 2);
    chat.SendSystemMsg(10001);
    Wait(1.1);
    chat.SendSystemMsg(10001);
    EXPECT_EQ(notices(), 3);
    EXPECT_TRUE(Sees("상대의 레벨이 낮아 공격할 수 없습니다."));

    // A number without a text shows nothing and keeps no guard.
    chat.SendSystemMsg(999999);
    EXPECT_EQ(chat.currMsgIndex, 0);
    EXPECT_EQ(notices(), 3);
}

TEST_F(ChatLineTest, TheFilterMasksSwearingAndRefusesBadWords) {
    BWFManager& filter = *BWFManager::instance;
    // The first pattern lists words to mask, the second words that are only refused in names. Each
    // match becomes one star, including a dot that follows it, so the two joined words give two
    // stars. IsUseWord returns false if a word of either list occurs anywhere in the text, hence
    // the refusal of a word with a digit behind it or a syllable before it.
    filter.setWord("(바보\\.?|멍청이\\.?)", "(운영자\\.?)");
    EXPECT_EQ(filter.convertWord("너 바보. 멍청이멍청이 안녕"), "너 * ** 안녕");
    EXPECT_EQ(filter.convertWord("운영자 등장"), "운영자 등장");
    EXPECT_FALSE(filter.IsUseWord("운영자1"));
    EXPECT_FALSE(filter.IsUseWord("큰바보"));
    EXPECT_TRUE(filter.IsUseWord("용사"));
    // An empty list filters nothing, and masks nothing.
    filter.setWord("", "");
    EXPECT_TRUE(filter.IsUseWord("바보"));
    EXPECT_EQ(filter.convertWord("바보"), "바보");
}

}  // namespace
}  // namespace halcyra::test
