/*
 * Drives the shell's windows, popups, toasts, pooled templates and tabs the way a player would, by
 * tapping, typing, waiting and going back, and then reads the texts left on the screen. The Shell
 * fixture puts a rebuilt UI bundle and a camera in place before a test opens anything. Boxes are
 * opened through their static Open functions with a method name and a receiver node, and the
 * listener behind that node records which answers arrived and in what order. The camera's active
 * state tells whether the open screen hides the game world.
 */
#include "base/error.h"
#include "data/records/item_data.h"
#include "data/util/message_names.h"
#include "engine/assets/archive.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "presentation/camera/free_lock_game_camera.h"
#include "support/core/packed_content.h"
#include "support/core/paths.h"
#include "support/registered_bundles.h"
#include "support/screen_test.h"
#include "ui/shell/touch_effects.h"
#include "ui/shell/ui_menu.h"
#include "ui/shell/ui_message_box.h"
#include "ui/shell/ui_message_box_ingame.h"
#include "ui/shell/ui_message_box_money.h"
#include "ui/shell/ui_message_box_non_btn.h"
#include "ui/shell/ui_message_box_notice.h"
#include "ui/shell/ui_message_box_string_check.h"
#include "ui/shell/ui_message_box_two_button.h"
#include "ui/shell/ui_message_small_box_two_button.h"
#include "ui/shell/ui_object_pool.h"
#include "ui/shell/ui_popup_base.h"
#include "ui/shell/ui_popup_item_icon.h"
#include "ui/shell/ui_popup_receive.h"
#include "ui/shell/ui_tab_base.h"
#include "world/guild/guild_manager.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Takes the answers of the boxes under test. The two handlers append different digits, so one
// string keeps which of them ran, how often and in what order: "1212" is First, Second, First,
// Second.
class Listener : public Component {
public:
    // Boxes get their handler as text, so the names registered here must stay equal to the strings
    // the tests pass to Open.
    static void Describe(Type<Listener>& type) {
        type.Method("First", &Listener::First);
        type.Method("Second", &Listener::Second);
    }
    void First() { heard += "1"; }
    void Second() { heard += "2"; }

    std::string heard;
};

class Shell : public ScreenTest {
protected:
    Shell() {
        UseStandInScreens();
        // On a hidden node the rig does not look for a player to follow.
        const Ref<Node> rig = Node::Create("Rig");
        // Switched off before the component is added, so that the rig is never added to an active
        // node.
        rig->SetActive(false);
        FreeLockGameCamera::instance = rig->Add<FreeLockGameCamera>();
        // The rig's mainCamera and world are the same camera, so a test reads from world whether
        // the shell has turned the game view off: MENU leaves it on, MAIL turns it off.
        FreeLockGameCamera::instance->mainCamera = world = Node::Create("Camera")->Add<Camera>();
    }

    // The window manager is tested with empty screens that show their id, and without the bag.
    void UseStandInScreens() {
        // The key must have the same form as the paths in the archive. Otherwise the assignments
        // below would add an entry beside the packed template instead of replacing it.
        const auto pathOf = [](UI_TYPE type) {
            return NormalizeAssetPath(fmt::format("Assets/Resource_UIReSize/{}.prefab", TemplatePathOf(type)));
        };
        // Begins with every file of the packed bundle, so templates that are not overridden below
        // keep their real content.
        std::map<std::string, std::string> texts;
        const Archive packed = Archive::Open(PackedContent().Bundles() / "tb_ui.dat");
        for (const std::string& path : packed.Paths()) texts[path] = packed.Read(path)->bytes;
        // Each of these windows has its own id as the title, so Sees("MAIL") means that the mail
        // window is on the screen.
        for (const UI_TYPE type : {UI_TYPE::SKILL, UI_TYPE::QUEST, UI_TYPE::MAIL, UI_TYPE::BATTLE}) {
            texts[pathOf(type)] = fmt::format("<Window title='{}' guide='7'/>", EnumName(type));
        }
        texts[pathOf(UI_TYPE::UIQUITBOX)] = "<Popup component='UIPopupBase' title='QUIT'/>";
        // Without its template the bag cannot be opened, which AnIdWithoutATemplateChangesNothing
        // uses when it taps the bag button.
        texts.erase(pathOf(UI_TYPE::INVENTORY));

        std::vector<AssetFile> files;
        files.reserve(texts.size());
        for (const auto& [path, text] : texts) files.push_back({path, path, text});
        // The new bundle goes into the fixture's own temporary folder and is registered under the
        // name of the packed one.
        WriteTextFile(folder / "tb_ui.dat", Archive::Write(files));
        RegisterBundle("tb_ui.dat", folder / "tb_ui.dat");
    }

    // Constructed before the constructor's body runs, which already writes the bundle into it.
    TempDir folder;
    Ref<Camera> world;
    Ref<Listener> listener = Node::Create("Listener")->Add<Listener>();
    // Initialised from listener, so it must stay declared after it.
    Ref<Node> receiver = listener->GetNode();
};

// Back takes away one thing at a time: the newest popup, then the older one, then the screens from
// the latest to the first, and only with nothing left does it bring up the quit box.
TEST_F(Shell, BackUnwindsPopupsThenTheHistoryThenAsksToQuit) {
    menu->OpenMenu(UI_TYPE::MENU);
    EXPECT_TRUE(world->ActiveSelf());
    Tap("퀘스트");
    menu->OpenMenu(UI_TYPE::MAIL);
    EXPECT_FALSE(world->ActiveSelf());
    EXPECT_FALSE(Sees("QUEST"));
    UIMessageBox::Open("older");
    UIMessageBox_TwoButton::Open("newer", "First", receiver);
    UIMessageBox::Open("gone");
    // This popup is destroyed directly and not by Back. It must not cost a press later, so "gone"
    // does not appear in the list below.
    UIMessageBox::goUIPopWnd->DestroyNow();
    Step();

    // One press per name, from the top down. A name must be visible before its press and gone
    // after it, which also shows that a single press never takes two things.
    for (const char* top : {"newer", "older", "MAIL", "QUEST", "메뉴"}) {
        EXPECT_TRUE(Sees(top)) << top;
        Back();
        EXPECT_FALSE(Sees(top)) << top;
    }
    // Closing the two-button box by Back counts as no answer, so First was not called.
    EXPECT_EQ(listener->heard, "");
    EXPECT_TRUE(world->ActiveSelf());
    Back();
    EXPECT_TRUE(Sees("QUIT"));
    // A second press takes the quit box away again and leaves an empty screen.
    Back();
    EXPECT_THAT(Texts(), IsEmpty());
}

// A window over the screen is opened by its id and handed its data by the caller; a screen is found by its class.
TEST_F(Shell, OneWayOpensAWindowAndFindsAShownScreen) {
    EXPECT_FALSE(menu->Find<UIMenu>());
    menu->OpenMenu(UI_TYPE::MENU);
    const Ref<UIMenu> shown = menu->Find<UIMenu>();
    ASSERT_TRUE(shown);
    // Compares addresses: Find must give the very instance the menu keeps for this id, not another
    // copy of the window.
    EXPECT_EQ(&shown->GetNode(), menu->GetUIListMember(UI_TYPE::MENU)->obj.Get());

    const Ref<UIPopupBase> quit = menu->Open<UIPopupBase>(UI_TYPE::UIQUITBOX);
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->GetNode().Parent().Get(), menu->goMenuRoot.Get());
    EXPECT_TRUE(Sees("QUIT"));
    EXPECT_TRUE(menu->Find<UIMenu>()) << "a window over the screen leaves the screen";
    EXPECT_FALSE(menu->Open<UIMenu>(UI_TYPE::MAIL)) << "not the class of that template";

    menu->Close_Window();
    EXPECT_FALSE(menu->Find<UIMenu>());
}

// The back action leaves a popup alone while it says so, and neither goes back a screen meanwhile.
TEST_F(Shell, APopupThatHoldsBackStaysUntilItLetsGo) {
    menu->OpenMenu(UI_TYPE::MAIL);
    const Ref<UIPopupBase> popup = menu->Open<UIPopupBase>(UI_TYPE::UIQUITBOX);
    ASSERT_TRUE(popup);
    popup->holdsBack = true;
    // Two presses in a row show that the hold lasts, and is not used up by swallowing the first
    // one.
    Back();
    Back();
    EXPECT_TRUE(Sees("QUIT"));
    EXPECT_TRUE(Sees("MAIL"));

    popup->holdsBack = false;
    // Once released, one press closes the popup only. The presses made during the hold are not
    // made up for, or MAIL would go too.
    Back();
    EXPECT_FALSE(Sees("QUIT"));
    EXPECT_TRUE(Sees("MAIL"));
}

// Tries both sides of each gate: SKILL is refused at level 2 and opens at 3, BATTLE is refused at
// 39 and opens at 40.
TEST_F(Shell, LevelGatesRefuseWithAToast) {
    for (const auto& [screen, level] : {std::pair{UI_TYPE::SKILL, 3}, {UI_TYPE::BATTLE, 40}}) {
        player->objectData->status.level = level - 1;
        EXPECT_FALSE(menu->OpenMenu(screen));
        // The toast names the level that is required, not the player's own: "3레벨" while the player
        // is at 2.
        EXPECT_TRUE(Sees(fmt::format("{}레벨", level)));
        Wait(2);
        player->objectData->status.level = level;
        EXPECT_TRUE(menu->OpenMenu(screen));
    }
}

// Asks for a window without a template in two ways, by a direct call and by a button of the open
// menu. Neither may close the menu, hide the world or leave an entry in the history.
TEST_F(Shell, AnIdWithoutATemplateChangesNothing) {
    menu->OpenMenu(UI_TYPE::MENU);
    EXPECT_FALSE(menu->OpenMenu(UI_TYPE::SOCKET));
    Tap("가방");
    EXPECT_TRUE(UIMenu::instance);
    EXPECT_TRUE(world->ActiveSelf());
    // The list is empty although MENU is open, so the menu on the screen is not itself an entry.
    EXPECT_THAT(menu->uiTypeList, IsEmpty());
}

TEST_F(Shell, TheHistoryReopensAfterAMapLoad) {
    // The history is written directly, oldest first. The last entry, MAIL, is the one to reopen,
    // and QUEST must still be there for its back button.
    menu->uiTypeList = {UI_TYPE::QUEST, UI_TYPE::MAIL};
    menu->LoadingComPleteOpenUi();
    EXPECT_TRUE(Sees("MAIL"));
    Tap("Btn_Back");
    EXPECT_TRUE(Sees("QUEST"));
    Tap("Btn_Close");
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(Shell, EachQuestionAnswersItsOwnReceiver) {
    UIMessageBox_Money::Open(2, "가방을 5칸 확장하시겠습니까?", "1,000", "First", receiver);
    // Kept before the second Open, because after it goUIPopWnd refers to the newer box.
    const Ref<Node> older = UIMessageBox_Money::goUIPopWnd;
    UIMessageBox_Money::Open(0, "newer", "50", "Second", receiver);
    // Sent straight to the older box, since a tap on the confirm button goes to the newer one
    // above it. The answer must still be "1", the method this box was opened with.
    older->Send("AnswerYes");
    EXPECT_EQ(listener->heard, "1");
    Tap("확인");
    EXPECT_EQ(listener->heard, "12");

    UIMessageBox_TwoButton::Open("아이템 장착 시 아이템이 [FF0000]귀속[-] 됩니다.\n계속 진행 하시겠습니까?", "First",
                                 receiver, UIMessageBox_TwoButton::TwoButtonType::ITEM_VESTED, "귀속 알림");
    // The ITEM_VESTED type gives the confirm button this longer label.
    Tap("예(아이템귀속)");
    UIMessageBox_TwoButton::Open("제목이 없습니다.", "Second", receiver);
    // No title was passed this time, so the band for it must not show.
    EXPECT_FALSE(Sees("TitleBand"));
    Tap("취소");
    // This box takes two method names, and refusing calls the second one, where the cancel button
    // of the two-button box calls nothing.
    UIMessageSmallBox_TwoButton::Open("건너뛰시겠습니까?", "First", "Second", receiver,
                                      UIMessageSmallBox_TwoButton::TwoButtonType::ACCEPT);
    Tap("거절");
    // The digits in turn: 1 and 2 from the money boxes, 1 from the vested item, nothing from the
    // cancelled box, 2 from the refusal.
    EXPECT_EQ(listener->heard, "1212");
    EXPECT_THAT(Texts(), IsEmpty());
}

// A question goes with the screen that asked it, whose answer would reach nobody, however the screen is closed; one
// asked for something that is still there stays up and still answers.
TEST_F(Shell, AQuestionGoesWithTheScreenThatAskedIt) {
    using Ask = std::function<Ref<Node>(Ref<Node>)>;
    // Each entry opens one kind of box for the given asker and returns its node. goUIPopWnd is
    // read straight after Open, while it still refers to that box.
    const std::pair<std::string_view, Ask> kinds[] = {
        {"two buttons",
         [](Ref<Node> asker) {
             UIMessageBox_TwoButton::Open("아이템 장착 시 아이템이 [FF0000]귀속[-] 됩니다.", "First", asker,
                                          UIMessageBox_TwoButton::TwoButtonType::ITEM_VESTED, "귀속 알림");
             return UIMessageBox_TwoButton::goUIPopWnd;
         }},
        {"cost",
         [](Ref<Node> asker) {
             UIMessageBox_Money::Open(0, "가방을 확장하시겠습니까?", "x 50", "First", asker);
             return UIMessageBox_Money::goUIPopWnd;
         }},
        {"typed word",
         [](Ref<Node> asker) {
             UIMessageBox_StringCheck::Open("길드원 추방", "[추방]을 입력하세요.", "First", asker, "추방");
             return UIMessageBox_StringCheck::goUIPopWnd;
         }},
        {"small",
         [](Ref<Node> asker) {
             UIMessageSmallBox_TwoButton::Open("건너뛰시겠습니까?", "First", "Second", asker);
             return UIMessageSmallBox_TwoButton::goUIPopWnd;
         }},
    };
    // A screen can go because everything is closed or because another one takes its place. Both
    // must take its questions along.
    const std::pair<std::string_view, std::function<void()>> closings[] = {
        {"every screen closed", [&] { menu->Close_Window(); }},
        {"another screen opened", [&] { menu->OpenMenu(UI_TYPE::QUEST); }},
    };
    for (const auto& [closing, close] : closings) {
        for (const auto& [kind, ask] : kinds) {
            const std::string what = Format("{0}, {1}", kind, closing);
            // Clears what the round before left open, such as the QUEST screen, so that each of
            // the eight combinations starts alike.
            menu->Close_Window();
            const Ref<Node> screen = menu->OpenMenu(UI_TYPE::MAIL);
            ASSERT_TRUE(screen);
            // Two boxes of the same kind are open at once, one asked by the screen and one by the
            // receiver, which outlives it. This shows that the asker decides which box goes, not
            // its kind or its place on top.
            const Ref<Node> screens = ask(screen);
            const Ref<Node> listeners = ask(receiver);
            Step();
            close();
            // Gives the closing a frame to finish before the handles are checked.
            Step();
            EXPECT_FALSE(screens) << what;
            // A handle can still be set while its node is being destroyed, so Dying is asked as
            // well.
            ASSERT_TRUE(listeners && !listeners->Dying()) << what;
            // Closing the screens does not remove this box, so it has to go by hand before the
            // next round.
            listeners->DestroyNow();
        }
    }

    // Still being there is not enough: the box must also take a tap, deliver its answer and close
    // after the screens are gone.
    UIMessageBox_TwoButton::Open("계속 진행 하시겠습니까?", "First", receiver);
    menu->Close_Window();
    Step();
    Tap("확인");
    EXPECT_EQ(listener->heard, "1");
    EXPECT_FALSE(Sees("계속 진행 하시겠습니까?"));
}

TEST_F(Shell, TheTypedBoxWantsTheExactWord) {
    UIMessageBox_StringCheck::Open("길드 위임", "[위임]을 입력하세요.", "First", receiver, "위임");
    Tap("Input_window");
    // The space at the end makes this a different word. The box must refuse it with a toast, call
    // nothing and stay open for another try.
    Type("위임 ");
    Tap("확인");
    EXPECT_TRUE(UIMessageBox_NonBtn::goUIPopWnd);
    EXPECT_EQ(listener->heard, "");
    Tap("Input_window");
    // The tap may have put the cursor anywhere in the text. End moves it behind the space, so that
    // Backspace removes exactly that.
    Press(Key::End);
    Press(Key::Backspace);
    Tap("확인");
    EXPECT_EQ(listener->heard, "1");
}

TEST_F(Shell, ToastsTakeTurnsAndShowStrayBraces) {
    // Only doubled braces are reduced, "{{c}}" to "{c}". A placeholder without an argument and a
    // brace without a partner are shown as written, where strict formatting would fail on them.
    UIMessageBox_NonBtn::Open("{0} a{b {{c}}", "First", receiver, 10);
    UIMessageBox_NonBtn::Open("second", "Second", receiver, 10);
    UIMessageBox_NonBtn::Open("third", 10);
    // A tap right after the toast has opened leaves it standing. The one made a second later
    // closes it and calls First, once in all.
    Tap("Tap");
    EXPECT_THAT(Texts(), ElementsAre("{0} a{b {c}"));
    Wait(1);
    Tap("Tap");
    EXPECT_THAT(Texts(), ElementsAre("second"));
    // The second toast gives way to the third within 1.5 seconds, despite the 10 it was opened
    // with. It was not tapped, so Second is never called.
    Wait(1.5);
    EXPECT_THAT(Texts(), ElementsAre("third"));
    Back();
    EXPECT_THAT(Texts(), IsEmpty());
    EXPECT_EQ(listener->heard, "1");
}

// The toast's band fades in first and its text only over the whole band: over a faint band the text would read mixed
// with the page under it.
TEST_F(Shell, AToastsTextShowsOnlyOverItsWholeBand) {
    // A faded parent dims what is inside it, so the alphas of all widgets from the node up to the
    // root are multiplied. A label at 1 in a band at 0.5 is drawn at 0.5; nodes without a widget
    // change nothing.
    const auto drawnAlpha = [](const Node& node) {
        float alpha = 1;
        for (const Node* at = &node; at; at = at->Parent().Get()) {
            if (const Ref<Widget> widget = at->Get<Widget>()) alpha *= widget->Alpha();
        }
        return alpha;
    };
    UIMessageBox_NonBtn::Open("구매가 완료되었습니다.", 2);
    const Ref<Node> toast = UIMessageBox_NonBtn::goUIPopWnd;
    const Ref<Node> band = toast->Find("Popup");
    const Ref<Node> text = band->GetInTree<Label>()->GetNode();
    bool shown = false;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        // Checked on every frame: as soon as anything of the text is drawn, the band must be at
        // exactly 1.
        if (drawnAlpha(*text) > 0) EXPECT_EQ(drawnAlpha(*band), 1) << frame;
        // Remembers whether the text was ever fully drawn. Without it the loop would also pass for
        // a toast whose text never appears.
        shown = shown || drawnAlpha(*text) == 1;
    }
    EXPECT_TRUE(shown);
}

// A refusal over an open box leaves the box's title readable, also over a box that fills most of the screen.
TEST_F(Shell, AToastStandsClearOfTheOpenBox) {
    // The height is meant for the whole popup, and 120 of it is taken off for the box inside,
    // which gives 180 and 440.
    for (const int height : {300, 560}) {
        const Ref<Node> box =
            Spawn(Format(R"(<Popup component="UIPopupBase" title="box"><Box size="400 {0}"/></Popup>)", height - 120),
                  menu->goMenuRoot);
        // Lets the box settle, so that its frame is measured in its final place.
        Wait(0.5);
        UIMessageBox_NonBtn::Open("부족합니다.", 2);
        Step();
        const Rect frame = box->Find("Popup")->Get<Widget>()->WorldRect();
        // Found by its text, then up to the toast's component and down again to its frame, because
        // the label alone is smaller than the band that could cover the title.
        const Rect toast = Find("부족합니다.")
                               ->GetInParents<UIMessageBox_NonBtn>()
                               ->GetNode()
                               .Find("Popup")
                               ->Get<Widget>()
                               ->WorldRect();
        const Rect screen = menu->Get<Widget>()->WorldRect();
        EXPECT_FALSE(toast.Overlaps(frame)) << height;
        // The intersection equals the toast only if the toast lies wholly inside the screen, so it
        // may not escape the tall box by leaving the view.
        EXPECT_TRUE(screen.Intersection(toast) == toast) << height;
        // Over the smaller box there is room past its upper edge, so the toast must stand there.
        // Over the tall one it need only be clear of it.
        if (height == 300) EXPECT_GT(toast.min.y, frame.max.y);
        // Outlasts the toast, so the next height is not measured with an old one still showing.
        Wait(2.5);
        box->DestroyNow();
    }

    // A box that opens while the toast shows, as a refused tab's notice before a settings box.
    UIMessageBox_NonBtn::Open("부족합니다.", 2);
    Step();
    const Ref<Node> late =
        Spawn(R"(<Popup component="UIPopupBase" title="box"><Box size="400 180"/></Popup>)", menu->goMenuRoot);
    Wait(0.5);
    // Half a second after the box opened the toast is still up. It was placed when there was no
    // box, so its place has to be found again afterwards.
    const Rect toast =
        Find("부족합니다.")->GetInParents<UIMessageBox_NonBtn>()->GetNode().Find("Popup")->Get<Widget>()->WorldRect();
    EXPECT_FALSE(toast.Overlaps(late->Find("Popup")->Get<Widget>()->WorldRect()));
    Wait(2.5);
    late->DestroyNow();
}

TEST_F(Shell, TellingBoxesClose) {
    UIMessageBox_ingame::Open("first");
    // The second message takes the place of the first at once and does not wait its turn as a
    // toast does.
    UIMessageBox_ingame::Open("보스가 분노합니다!");
    EXPECT_THAT(Texts(), ElementsAre("보스가 분노합니다!"));
    // This message is never tapped, so it must leave by itself for the last check to find an empty
    // screen.
    Wait(0.8);
    UIMessageBox::Open(
        "서버와의 연결이 원활하지 않습니다. 잠시 후 다시 시도해 주세요. 문제가 계속되면 고객 센터로 문의해 주세요.");
    Tap("확인");
    UIMessageBox_Notice::Open("정기 점검이 예정되어 있습니다.");
    Tap("Btn_Close");
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(Shell, SevenReceivedItemsTakeTwoPagesAndLeaveTheWorldVisible) {
    constexpr int kGold = 14001;
    menu->OpenMenu(UI_TYPE::POPUPITEMRECEIVE);
    const auto sword = MakeShared<ItemData>(17);
    sword->itemEnchat_Level = 7;
    sword->itemBit = IB_VESTED;
    sword->Skill_Index = 1;
    UIPopupReceive::instance->AddItemData(sword);
    // An index that names no item must be dropped. The sword and six sums of money make seven
    // entries: five on the first page and two on the second.
    UIPopupReceive::instance->AddItemIndex(-5);
    for (int thousands = 2; thousands <= 7; ++thousands) UIPopupReceive::instance->AddMoney(kGold, thousands * 1000);
    UIPopupReceive::instance->SetItemList();
    Wait(0.5);
    // Each item is named under its slot.
    EXPECT_THAT(Texts(), ElementsAre("아이템 획득", "+7", "Lv.1", "전설의 검과 방패", "2,000", "골드", "3,000", "골드",
                                     "4,000", "골드", "5,000", "골드", "확인"));
    // The room for each name ends well before the next one's, so that two long names read as two.
    std::vector<Rect> names;
    for (const Ref<UIPopupItemIcon>& slot : UIPopupReceive::instance->GetNode().GetAllInTree<UIPopupItemIcon>()) {
        // Slots that are not in use stay in the tree switched off, so only active ones are
        // counted.
        if (slot->GetNode().Active()) names.push_back(slot->nameLabel->WorldRect());
    }
    ASSERT_EQ(names.size(), 5u);
    // Compares neighbours in tree order, which relies on the slots standing from left to right in
    // one row.
    for (size_t i = 1; i < names.size(); ++i) EXPECT_GE(names[i].min.x - names[i - 1].max.x, 12) << i;
    Tap("확인");
    EXPECT_THAT(Texts(), ElementsAre("아이템 획득", "6,000", "골드", "7,000", "골드", "확인"));
    // The same button turned the page the first time. On the last page it closes the window, which
    // clears instance.
    Tap("확인");
    EXPECT_FALSE(UIPopupReceive::instance);
    EXPECT_TRUE(world->ActiveSelf());
}

TEST_F(Shell, TheCurrencyBarFollowsTheMoney) {
    const auto gold = MakeShared<ItemData>(14001);
    player->MoneyList = {gold};
    menu->OpenMenu(UI_TYPE::MAIL);
    // Changed after the window has opened, so the new sum can only appear if the message makes the
    // bar read the money again. The two currencies that are not in MoneyList show 0.
    gold->itemCount = 1234567;
    CommonUtil::SendMSGObject(Messages::OnRecvMoney);
    EXPECT_THAT(Texts(), ElementsAre("MAIL", "1,234,567", "0", "0"));
}

TEST_F(Shell, TheSiegeClockCountsDownToTheEndOfThePhase) {
    // Bidding ends on weekday 3, a Wednesday, at 13:06. Seen from Wednesday noon that leaves one
    // hour and six minutes, "01 : 06".
    UseGameData(
        "<castle_info><castle castle_id='1' bid_to_wday='3' bid_to_hour='13' bid_to_min='6' "
        "war_ready_to_wday='4'/></castle_info>");
    const auto castle = MakeShared<CastleData>();
    castle->ID = 1;
    castle->state = CASTLE_STATE_BID;
    GuildManager::instance->CastleDataList.Set(1, castle);
    menu->OpenMenu(UI_TYPE::MENU);
    Step();  // The clock starts on a Wednesday at noon.
    EXPECT_THAT(Texts(), IsSupersetOf({"입찰 진행", "01 : 06"}));

    castle->state = CASTLE_STATE_PEACE;
    Step();
    EXPECT_FALSE(Sees("입찰"));
    // At 14:00 the end of bidding has passed and Thursday's phase has not come. The clock then
    // stays at zero and does not count below it.
    clock.SetLocalNow(clock.LocalNow().AddHours(2));
    Step();
    EXPECT_THAT(Texts(), IsSupersetOf({"입찰 마감", "00 : 00"}));
}

TEST_F(Shell, IdleRowTemplatesAreDroppedButTheirCopiesStay) {
    const Ref<Node> row = UIObjectPool::instance->OpenUI(UI_TYPE::POPUPITEMICON);
    // A window opened through the pool leaves no entry behind, so the one entry counted next
    // belongs to the row.
    UIObjectPool::instance->OpenUI(UI_TYPE::MAIL, menu->goMenuRoot)->DestroyNow();
    ASSERT_EQ(UIObjectPool::instance->uiObjectList.size(), 1U);
    // Held apart from the list, to see that the template itself is destroyed and not merely
    // forgotten.
    const Ref<Node> origin = UIObjectPool::instance->uiObjectList.begin()->second.origin;
    // One second more than ten minutes without use.
    Wait(601);
    EXPECT_THAT(UIObjectPool::instance->uiObjectList, IsEmpty());
    EXPECT_FALSE(origin);
    EXPECT_TRUE(row);
}

TEST_F(Shell, TeleportCastingBlocksInputForFiveSecondsUnlessStopped) {
    menu->StartTelCasting("First", receiver);
    Wait(4.9);
    EXPECT_TRUE(menu->inputBlock->ActiveSelf());
    // Stopped a tenth of a second before its end. If the first cast went on, its "1" would be
    // heard during the second, which must run its full five seconds.
    menu->StopTelCasting();
    menu->StartTelCasting("Second", receiver);
    Wait(5.1);
    EXPECT_EQ(listener->heard, "2");
    EXPECT_FALSE(menu->inputBlock->ActiveSelf());
}

TEST_F(Shell, APopupInsideAWindowCoversItsTitleBar) {
    Spawn(R"(<Window title="outer"><Frame size="fill"/><Popup component="UIPopupBase" title="inner"/></Window>)",
          menu->goMenuRoot);
    Step();
    // The popup lies over the back button, so the tap cannot reach it and throws. The back action
    // still works and closes only the popup.
    EXPECT_THROW(Tap("Btn_Back"), Error);
    Back();
    EXPECT_FALSE(Sees("inner"));
    EXPECT_TRUE(Sees("outer"));
}

TEST_F(Shell, SubTabsFollowTheirTab) {
    const Ref<Node> root = Spawn(R"(<Box><TabButton name="Main" LinkObj="Page">
        <TabButton name="A" bind="subTabs" tabnum="0"/><TabButton name="B" bind="subTabs" tabnum="1"/>
      </TabButton><Box name="Page" active="false"/></Box>)");
    const auto tab = [&](const char* name) { return root->FindInTree(name)->Get<UITabBase>(); };
    // Three digits: whether the page is shown, whether A is checked and whether B is. "101" is the
    // page with B chosen.
    const auto state = [&] {
        return fmt::format("{:d}{:d}{:d}", root->Find("Page")->ActiveSelf(), tab("A")->IsChecked(),
                           tab("B")->IsChecked());
    };
    // Choosing the main tab shows its linked page and checks the first sub tab by itself.
    tab("Main")->CheckTab();
    EXPECT_EQ(state(), "110");
    tab("Main")->ClickSubCheckTab(tab("B"));
    // Choosing B again must leave it checked and not switch it off.
    tab("Main")->ClickSubCheckTab(tab("B"));
    EXPECT_EQ(state(), "101");
    tab("Main")->NonActive();
    EXPECT_EQ(state(), "000");
}

// The highlight of a pressed tab lights up and fades out at every press, not only at the first.
TEST_F(Shell, TheTabHighlightFadesOutAfterEachPress) {
    const Ref<Node> effect = menu->FindUIEffect("UI_Tab_EFF");
    ASSERT_TRUE(effect);
    const Ref<Widget> look = effect->Get<Widget>();
    const Ref<Node> tab = Node::Create("Tab");
    // The second press starts from what the first fade left behind, so a highlight that is not
    // reset would stay dark here.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        PlayTabEffect(tab, {0, 44, 0}, {0.35f, 1, 1}, {0.4f, 1, 0.4f});
        Step();
        EXPECT_GT(look->Alpha(), 0.3f);
        Wait(1);
        // Faded out may mean a node that is switched off or one that is active with no alpha left.
        EXPECT_FALSE(effect->Active() && look->Alpha() > 0);
    }
}

}  // namespace
}  // namespace halcyra::test
