#include "app/boxes/ui_emegency_message_box.h"

#include "app/resources/resource_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/widget.h"
#include "support/registered_bundles.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

class EmergencyBoxTest : public WorldTest {};

// The notice is known only once the box is open: the box grows with it, one line or several, and its text keeps
// inside the dialog, under the warning sign and above the button.
TEST_F(EmergencyBoxTest, TheBoxFitsItsNoticeAboveTheButton) {
    RegisterPackedBundles();
    const std::vector<std::string> notices{
        "[긴급]10분 뒤 서버점검이 시작됩니다.",
        "[임시점검]10분 뒤 서버점검이 시작됩니다.\n안전한 곳에서 접속을 종료해 주세요.",
        "[긴급]잠시 뒤 모든 서버의 긴급 점검이 시작됩니다. 진행 중인 던전과 거래를 마치고 안전한 곳에서 접속을 종료해 "
        "주세요. 점검이 끝나면 공지로 알려 드립니다.",
    };
    for (const std::string& notice : notices) {
        const Ref<Node> box = Instantiate(ResourceManager::instance->LoadUI("UI/Main/UIEmegencyMessageBox"));
        Step();
        box->Get<UIEmegencyMessageBox>()->SetMsg(notice);
        // Past the opening tween, which scales the dialog.
        Step(60);
        const Ref<Label> label = box->FindInTree("Message")->Get<Label>();
        const Rect text = label->WorldRect();
        const Rect dialog = box->FindInTree("Popup")->Get<Widget>()->WorldRect();
        const Rect button = box->FindInTree("Ok")->Get<Widget>()->WorldRect();
        const Rect icon = box->FindInTree("Warning")->Get<Widget>()->WorldRect();
        EXPECT_EQ(label->Text().find('['), std::string::npos) << notice;
        EXPECT_LE(label->TextSize().y, label->Size().y) << notice;
        EXPECT_LE(label->TextSize().x, label->Size().x) << notice;
        EXPECT_FALSE(text.Overlaps(button)) << notice;
        EXPECT_FALSE(text.Overlaps(icon)) << notice;
        EXPECT_EQ(dialog.Union(text), dialog) << notice;
        EXPECT_EQ(dialog.Union(button), dialog) << notice;
        box->Destroy();
        Step();
    }
}

}  // namespace
}  // namespace halcyra::test
