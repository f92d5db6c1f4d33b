// Looking at another player by taps: his panel, the menu's "정보 보기", and his sheet with the numbers, guild and worn
// gear that the sandbox holds for him; and a name that nobody online bears, which the sandbox refuses.
#include <gmock/gmock.h>

#include <algorithm>

#include "base/format.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "sandbox/features/attributes.h"
#include "sandbox/features/guilds.h"
#include "sandbox/features/teleports.h"
#include "scenarios/field_scenario.h"
#include "ui/hud/panels/ui_target_char_status.h"
#include "ui/shell/ui_popup_item_icon.h"

namespace halcyra::test {
namespace {

constexpr std::string_view kGuild = "강철늑대";

class InspectionScenario : public FieldScenario {
protected:
    // The hero in town, and beside it a guild's knight of level 40 whose weapon has grown to level 7 and +3.
    void Meet() {
        EnterWorld({.level = 30});
        sandbox::Character& knight = Server().CreateCharacter(0, "검객", PC_LANCER);
        knight.level = 40;
        for (sandbox::Item& item : knight.items) {
            if (item.inventory == IT_WEAR && item.slot == SN_WEAPON) {
                item.level = 7;
                item.enchant = 3;
            }
        }
        Server().Get<sandbox::Guilds>().Found(knight, std::string(kGuild));
        other = &Server().AddScriptedPlayer("검객");
        Server().Get<sandbox::Teleports>().Send(*other, ServerPlayer().zone, LocalObject()->Position() + kRight * 3.0f);
        AwaitBody(other->oid);
    }

    // Exactly that text, shown.
    bool Shows(std::string_view text) const {
        const std::vector<std::string> texts = Texts();
        return std::ranges::find(texts, text) != texts.end();
    }

    sandbox::Player* other = nullptr;
};

TEST_F(InspectionScenario, TappingAnotherPlayerShowsHisSheetAsTheServerHoldsHim) {
    Meet();
    TapCharacter(*ObjectManager::instance->GetObject(other->oid));
    Tap("Lv.40 검객");
    Tap("정보 보기");
    WaitUntil([] { return static_cast<bool>(UITargetCharStatus::instance); }, "the sheet", 3);
    Step(2);

    const sandbox::Stats& stats = other->stats;
    const int battlePoint = Server().Get<sandbox::Attributes>().BattlePoint(stats);
    const CharacterStatus& own = ObjectManager::instance->playerData->objectData->status;
    ASSERT_NE(stats[A_PHYSICAL_DMG], own.physical_dmg()) << "the knight's numbers must differ from the hero's";
    for (const std::string& text :
         {std::string("검객"), std::string("40"), std::string(kGuild),
          CommonUtil::ConvertValueStringFormat(battlePoint), CommonUtil::ConvertValueStringFormat(stats[A_MAX_HP]),
          CommonUtil::ConvertValueStringFormat(stats[A_MAX_MP]),
          CommonUtil::ConvertValueStringFormat(stats[A_PHYSICAL_DMG]),
          CommonUtil::ConvertValueStringFormat(stats[A_PHYSICAL_AC])}) {
        EXPECT_TRUE(Shows(text)) << text;
    }
    const auto icons = UITargetCharStatus::instance->GetNode().GetAllInTree<UIPopupItemIcon>();
    EXPECT_EQ(icons.size(), other->character.WornItems().size());
    EXPECT_TRUE(Sees("Lv.7")) << "the weapon's level";
    // The enchant level stands bare on the picture, as on the bag's slots: nothing of the slot but its frame and its
    // picture lies under it.
    for (const Ref<UIPopupItemIcon>& icon : icons) {
        if (icon->enchant->Text().empty()) continue;
        const Rect label = icon->enchant->WorldRect();
        for (const Ref<Sprite>& sprite : icon->GetNode().GetAllInTree<Sprite>()) {
            const Node& node = sprite->GetNode();
            if (&node == &icon->GetNode() || sprite == icon->gradeBg || sprite == icon->icon || !node.Active())
                continue;
            EXPECT_FALSE(sprite->WorldRect().Overlaps(label)) << icon->enchant->Text() << " " << node.Name();
        }
    }
    EXPECT_TRUE(std::ranges::any_of(icons, [](const auto& icon) { return icon->enchant->Text() == "+3"; }));
}

TEST_F(InspectionScenario, ANameThatNobodyOnlineBearsIsRefused) {
    Meet();
    Server().Leave(*other);
    Step(2);
    for (const std::string_view name : {"검객", "아무도아님"}) {
        Network_Send::instance->C2G_Request_Target_Player_Info_all(name, 0);
        WaitFor(CommonUtil::GetSystemStr(20004), 3);
        EXPECT_FALSE(UITargetCharStatus::instance) << name;
        Wait(3);
    }
}

}  // namespace
}  // namespace halcyra::test
