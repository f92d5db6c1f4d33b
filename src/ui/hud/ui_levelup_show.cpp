#include "ui/hud/ui_levelup_show.h"

#include <algorithm>
#include <limits>

#include "base/format.h"
#include "data/tables/class_table.h"
#include "data/tables/game_tables.h"
#include "data/util/system_text.h"
#include "engine/scene/game_time.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "ui/hud/ui_game.h"
#include "ui/shell/ui_game_menu.h"
#include "world/my_character.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

constexpr float kOpeningPause = 0.1f;

struct Comparison {
    const char* name;
    int XML_ClassStats::* stat;
    bool isRate = false;
};

// Two lines for each label.
constexpr Comparison kComparisons[][2] = {
    {{"물리 공격력", &XML_ClassStats::physical_dmg}, {"마법 공격력", &XML_ClassStats::magic_dmg}},
    {{"물리 방어력", &XML_ClassStats::physical_ac}, {"마법 방어력", &XML_ClassStats::magic_ac}},
    {{"HP", &XML_ClassStats::max_hp}, {"MP", &XML_ClassStats::max_mp}},
    {{"치명타 확률", &XML_ClassStats::critical_prob, true}, {"치명타 대미지", &XML_ClassStats::critical_dmg, true}},
    {{"HP 재생", &XML_ClassStats::recovery_hp}, {"MP 재생", &XML_ClassStats::recovery_mp}},
};

std::string Compare(const Comparison& line, const XML_ClassStats& before, const XML_ClassStats& after) {
    const auto show = [&](int value) {
        return line.isRate ? CommonUtil::ConvertValueStringFormat(value, STRINGFORMATTYPE::PER) : std::to_string(value);
    };
    return Format("{0} : {1} ▶ {2}", line.name, show(before.*line.stat), show(after.*line.stat));
}

void DarkenHud(bool isDark) {
    if (UIGame::instance && UIGame::instance->Black_BG) UIGame::instance->Black_BG->SetActive(isDark);
}

}  // namespace

HALCYRA_COMPONENT(UILevelupShow);

void UILevelupShow::Describe(Type<UILevelupShow>& type) {
    type.Field("StatLabels", &UILevelupShow::StatLabels);
    type.Field("textObj", &UILevelupShow::textObj);
    type.Field("LevelLabel", &UILevelupShow::LevelLabel);
    type.Field("circleSpr", &UILevelupShow::circleSpr);
    type.Field("effect", &UILevelupShow::effect);
    type.Field("screenShade", &UILevelupShow::screenShade).Optional();
    type.Method("ShowLevelupText", &UILevelupShow::ShowLevelupText);
    type.Method("CloseLevelupText", &UILevelupShow::CloseLevelupText);
    type.Method("EndShow", &UILevelupShow::EndShow);
}

bool UILevelupShow::IsOnOrDue() {
    return instance || (UIGame::instance && UIGame::instance->LevelUpShowIsDue());
}

void UILevelupShow::OnCreate() {
    instance = this;
    DarkenHud(true);
    // The ring holds the old level from its first frame, so that it never stands empty before the count begins.
    LevelLabel->SetText(std::to_string(MyCharacter::Level() - 1));
    StartRoutine(FillCircle());
}

void UILevelupShow::Update() {
    DarkenHud(true);
}

// A show hidden before its end would never end: its fill and its template's tweens stop with it, and what waits for
// the show (a guide that stands aside, a quest's box, a run's result) would wait for ever. It ends there instead.
void UILevelupShow::OnHide() {
    if (!GetNode().Dying()) GetNode().Destroy();
}

void UILevelupShow::OnDestroy() {
    DarkenHud(false);
}

void UILevelupShow::DimScreensBelow() {
    if (screenShade) screenShade->SetActive(true);
}

void UILevelupShow::ShowLevelupText() {
    if (!LocalObject()) return;
    const auto classes = GetTable<XML_ClassDataTable>();
    const int pcClass = LocalPlayer()->charType.byClass;
    const int level = MyCharacter::Level();
    if (!classes->getClassLevelInfo(pcClass, level - 1) || !classes->getClassLevelInfo(pcClass, level)) return;
    // A level's row holds what the level adds to the class; the show compares what the class has at each level.
    const XML_ClassData before = classes->getStatus(pcClass, level - 1);
    const XML_ClassData after = classes->getStatus(pcClass, level);

    for (size_t i = 0; i < std::size(kComparisons); ++i) {
        const auto& [upper, lower] = kComparisons[i];
        StatLabels.at(i)->SetText(Compare(upper, before, after) + "\n" + Compare(lower, before, after));
    }
    CentreStats();
    textObj->SetActive(true);
    RestartTweens(effect);
}

// The columns' cells are as wide as their longest lines may be, and the stats of a column are often shorter: the
// block of what they hold stands in the middle of the band, where the title over it stands.
void UILevelupShow::CentreStats() {
    const Ref<Node> grid = StatLabels.front()->GetNode().Parent();
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const Ref<Label>& label : StatLabels) {
        const float start = label->GetNode().LocalPosition().x + label->LocalRect().min.x;
        left = std::min(left, start);
        right = std::max(right, start + label->TextSize().x);
    }
    const Vec3 at = grid->LocalPosition();
    grid->SetLocalPosition({-(left + right) / 2, at.y, at.z});
}

void UILevelupShow::CloseLevelupText() {
    for (const Ref<Label>& label : StatLabels) label->SetText(" ");
    LevelLabel->SetText(" ");
    textObj->SetActive(false);
    circleSpr->SetFillAmount(0);
}

void UILevelupShow::EndShow() {
    GetNode().DestroyNow();
}

Routine UILevelupShow::FillCircle() {
    co_await Seconds(kOpeningPause);
    PlayUISound("UI_new_levelup");
    LevelLabel->SetText(std::to_string(MyCharacter::Level() - 1));
    float filled = 0;
    while (filled < 1) {
        circleSpr->SetFillAmount(filled);
        co_await NextFrame();
        filled += Time::Delta();
    }
    circleSpr->SetFillAmount(1);
    LevelLabel->SetText(std::to_string(MyCharacter::Level()));
}

}  // namespace halcyra
