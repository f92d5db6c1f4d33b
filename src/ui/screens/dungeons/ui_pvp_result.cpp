/*
 * Shows the result of an arena fight and takes the player out of the arena. The first OnShow hides
 * the game HUD and OnDestroy brings it back. SetPvpInfo compares the new PvpInfo with the old rank
 * and score still held by MyCharacter's status, so it has to run before that status is updated.
 * OnClickOkBtn then clears the fight's objects and prepares the window history for the next map.
 */
#include "ui/screens/dungeons/ui_pvp_result.h"

#include "app/halcyra_manager.h"
#include "base/format.h"
#include "characters/ai/monster_ai.h"
#include "data/records/progress_records.h"
#include "data/util/battle_points.h"
#include "data/util/nodes.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "modes/dungeons/dungeon_base.h"
#include "net/network_send.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/ui_game_menu.h"
#include "world/my_character.h"
#include "world/object_data.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kStreakDigitGap = 39;
constexpr std::string_view kDigitSprite = "image_numfont_";

}  // namespace

HALCYRA_COMPONENT(UIPvpResult);

void UIPvpResult::Describe(Type<UIPvpResult>& type) {
    type.Field("TitleLabel", &UIPvpResult::TitleLabel);
    type.Field("RankLabel", &UIPvpResult::RankLabel);
    type.Field("HonorPointLabel", &UIPvpResult::HonorPointLabel);
    type.Field("BattlePowerLabel", &UIPvpResult::BattlePowerLabel);
    type.Field("ChangeRankLabel", &UIPvpResult::ChangeRankLabel);
    type.Field("ChangeHonorPointLabel", &UIPvpResult::ChangeHonorPointLabel);
    type.Field("Victories", &UIPvpResult::Victories);
    type.Field("victoriesNumberSpr", &UIPvpResult::victoriesNumberSpr);
    // The heading may be absent from the layout, which is why SetPvpInfo tests it.
    type.Field("changeHeading", &UIPvpResult::changeHeading).Optional();
    type.Method("SetPvpInfo", &UIPvpResult::SetPvpInfo);
    type.Method("OnClickOkBtn", &UIPvpResult::OnClickOkBtn);
    type.Method("BtnEffectFunc_Blue", &UIPvpResult::BtnEffectFunc_Blue);
}

void UIPvpResult::OnShow() {
    // The exchange returns the old value, so only the first show gets past this line and hides the
    // HUD.
    if (std::exchange(shown_, true)) return;
    if (UIGame::instance) UIGame::instance->SetActive(false);
}

void UIPvpResult::OnDestroy() {
    if (UIGame::instance) UIGame::instance->SetActive(true);
}

void UIPvpResult::SetPvpInfo(Shared<PvpInfo> info) {
    if (!info) return;
    // This must come first: the heading below is decided by which change labels ShowResult has
    // left active.
    ShowResult(*info);
    // The heading of the change column stands only over a change, which a defeat never shows.
    if (changeHeading) {
        changeHeading->SetActive(ChangeRankLabel->GetNode().ActiveSelf() ||
                                 ChangeHonorPointLabel->GetNode().ActiveSelf());
    }
}

void UIPvpResult::ShowResult(const PvpInfo& info) {
    RankLabel->SetText(Format("{0:N0}", info.rank));
    HonorPointLabel->SetText(Format("{0:N0}", info.score));
    BattlePowerLabel->SetText(Format("{0:N0}", CommonUtil::GetPlayerBattlePoint()));
    // The streak and both change labels start hidden, so a defeat can return early and a second
    // result shows nothing left from the first.
    Victories->SetActive(false);
    ChangeRankLabel->SetActive(false);
    ChangeHonorPointLabel->SetActive(false);
    if (info.winCheck != 1) {
        TitleLabel->SetText("패배");
        return;
    }
    TitleLabel->SetText("승리");
    if (const CharacterStatus* before = MyCharacter::Status()) {
        // Rank 1 is the best place, so a larger new rank is a drop. It is shown as a bare number:
        // from 7 to 10 gives 3.
        if (before->pvp_rank < info.rank) {
            ChangeRankLabel->SetActive(true);
            ChangeRankLabel->SetText(Format("{0:N0}", info.rank - before->pvp_rank));
        } else if (info.rank >= 1 && info.rank < before->pvp_rank) {
            // A win that climbs shows the places gained, where a change to a lower place alone would leave the
            // column blank after nearly every victory.
            ChangeRankLabel->SetActive(true);
            // From 10 to 7 gives ▲3. The test for a rank of at least 1 keeps a result without a
            // rank, 0, from looking like a climb.
            ChangeRankLabel->SetText(Format("▲{0:N0}", before->pvp_rank - info.rank));
        }
        if (before->pvp_score < info.score) {
            // The cast drops the fraction of a second; without a dungeon the time part is 0.
            const int seconds = DungeonBase::instance ? static_cast<int>(DungeonBase::instance->playTime) : 0;
            const int gain = info.score - before->pvp_score;
            ChangeHonorPointLabel->SetActive(true);
            // The gain is shown as two parts that add up to it, the second being the seconds
            // played. A gain of 130 after 45.7 seconds reads 85 + 45.
            ChangeHonorPointLabel->SetText(CommonUtil::ConvertValueStringFormat(gain - seconds) + " + " +
                                           CommonUtil::ConvertValueStringFormat(seconds));
        }
    }
    if (info.straight_victory >= 1) ShowStreak(info.straight_victory);
}

void UIPvpResult::ShowStreak(int streak) {
    Victories->SetActive(true);
    const std::string digits = std::to_string(streak);
    const int n = static_cast<int>(digits.size());
    // Only y and z are taken from the template; the copies' x counts back from 0, where the last
    // digit is expected to stand.
    const Vec3 place = victoriesNumberSpr->GetNode().LocalPosition();
    for (int i = 0; i < n; ++i) {
        Ref<Sprite> sprite = victoriesNumberSpr;
        // The template itself shows the last digit and copies to its left show the earlier ones.
        // For a streak of 12, the 1 is a copy at x -39 and the 2 is the template.
        if (i != n - 1) {
            const Ref<Node> copy = Instantiate(&victoriesNumberSpr->GetNode(), victoriesNumberSpr->GetNode().Parent());
            // The transform is reset before the position is set, because the reset would otherwise
            // undo it.
            CommonUtil::InitTransform(copy);
            copy->SetLocalPosition({kStreakDigitGap * static_cast<float>(i + 1 - n), place.y, place.z});
            sprite = copy->Get<Sprite>();
        }
        // The digit is added as a character, so 7 gives image_numfont_7.
        sprite->SetSprite(std::string(kDigitSprite) + digits[i]);
        sprite->FitContent();
    }
}

void UIPvpResult::OnClickOkBtn() {
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
    Network_Send::instance->C2G_Exit_Dungeon_Packet();
    if (ObjectManager::instance) {
        // The fight's objects are taken to have the ids from 0 up to the monster count, so the
        // count may be reset only after this loop.
        for (int oid = 0; oid < MonsterAI::monsterCount(); ++oid) ObjectManager::instance->RemoveObject(oid);
    }
    MonsterAI::monsterCount() = 0;
    HalcyraManager::CloseSingleMode();
    if (const Shared<ObjectData> own = ObjectManager::instance ? ObjectManager::instance->playerObject() : nullptr) {
        own->SetGState(0);
    }
    // These entries go in after Close_Window, so that call works on the history without them. The
    // last one, BATTLE_SOLO, ends up on top.
    if (UIGameMenu::instance) {
        auto& history = UIGameMenu::instance->uiTypeList;
        history.insert(history.end(), {UI_TYPE::MENU, UI_TYPE::BATTLE, UI_TYPE::BATTLE_SOLO});
    }
}

void UIPvpResult::BtnEffectFunc_Blue(Ref<Node> button) {
    PlayUIEffect("UI_touch2_Blue", button);
}

}  // namespace halcyra
