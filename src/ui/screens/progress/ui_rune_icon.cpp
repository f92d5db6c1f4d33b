/*
 * Draws one rune of the rune screen from the local player's records. Refresh first puts out every
 * glow and then works out picture, plate, lines and glow afresh from the rune's index, so it can
 * be repeated after any change and leaves nothing of the older state. Each lookup goes through one
 * search of the player's rune list, and a tap hands the index to the open rune screen, which shows
 * the details.
 */
#include "ui/screens/progress/ui_rune_icon.h"

#include <algorithm>

#include "base/format.h"
#include "data/records/player_data.h"
#include "data/records/progress_records.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/screens/progress/ui_rune.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// The first level of each glow.
constexpr int kGlowLevels[] = {4, 7, 10};

}  // namespace

namespace {

// The pointer is borrowed from the player's list, so the callers read it at once and do not keep
// it. Null stands both for no local player and for a rune not in the list.
const RuneData* FindRune(int runeIndex) {
    const Shared<PlayerData> player = LocalPlayer();
    if (!player) return nullptr;
    const auto found =
        std::ranges::find_if(player->RuneDataList, [&](const auto& rune) { return rune->index() == runeIndex; });
    return found != player->RuneDataList.end() ? &**found : nullptr;
}

}  // namespace

int OwnedRuneLevel(int runeIndex) {
    const RuneData* rune = FindRune(runeIndex);
    return rune ? rune->level : 0;
}

bool OwnsRune(int runeIndex) {
    return FindRune(runeIndex) != nullptr;
}

HALCYRA_COMPONENT(UIRuneIcon);

void UIRuneIcon::Describe(Type<UIRuneIcon>& type) {
    type.Field("RuneIndex", &UIRuneIcon::RuneIndex);
    type.Field("RuneType", &UIRuneIcon::RuneType);
    type.Field("icon", &UIRuneIcon::icon);
    type.Field("levelLabel", &UIRuneIcon::levelLabel);
    type.Field("levelPlate", &UIRuneIcon::levelPlate);
    type.Field("selectObj", &UIRuneIcon::selectObj);
    type.Field("runeEffectList", &UIRuneIcon::runeEffectList);
    type.Field("LineEffectList", &UIRuneIcon::LineEffectList).Optional();
    type.Method("OnClickIcon", &UIRuneIcon::OnClickIcon);
}

void UIRuneIcon::SetRune(int runeIndex, int runeType) {
    RuneIndex = runeIndex;
    RuneType = runeType;
    icon->SetSprite(Format("rune_{0}", runeIndex));
    Refresh();
}

void UIRuneIcon::Refresh() {
    OffEffect();
    const bool owned = OwnsRune(RuneIndex);
    for (const Ref<Node>& line : LineEffectList) line->SetActive(owned);
    const int level = OwnedRuneLevel(RuneIndex);
    levelLabel->SetText(owned ? std::to_string(level) : " ");
    levelPlate->SetActive(owned);
    // A rune not yet owned stands in grey, which tells why it has no level.
    icon->SetGrey(!owned);
    // Runs from the highest tier down and stops at the first one reached, so at most one glow is
    // lit. Level 8 fails 10, passes 7 and lights the second glow; level 3 lights none.
    for (size_t glow = std::size(kGlowLevels); glow-- > 0;) {
        if (level < kGlowLevels[glow]) continue;
        if (glow < runeEffectList.size()) runeEffectList[glow]->SetActive(true);
        break;
    }
}

void UIRuneIcon::OffEffect() {
    for (const Ref<Node>& effect : runeEffectList) effect->SetActive(false);
}

void UIRuneIcon::OnClickIcon() {
    if (UIRune::instance) UIRune::instance->setRuneInfo(RuneIndex);
}

}  // namespace halcyra
