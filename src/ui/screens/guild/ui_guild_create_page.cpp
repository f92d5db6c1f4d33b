/*
 * Checks a new guild's name, sends the request to found the guild and closes the page. A click
 * takes the text from the input box, CheckNewGuildName runs the rules in turn and shows the first
 * refusal, and closing passes through OnHide, which empties the box and returns to the guild
 * window's start page.
 */
#include "ui/screens/guild/ui_guild_create_page.h"

#include "app/halcyra_manager.h"
#include "base/text.h"
#include "data/util/system_text.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "net/network_send.h"
#include "ui/screens/guild/ui_guild_main.h"
#include "ui/screens/social/bwf_manager.h"

namespace halcyra {
namespace {

enum Message : int {
    kEmptyName = 20090,
    kBadLetter = 20125,
    kBadCharacter = 20126,
    kFilteredWord = 20127,
    kBadLength = 20128,
};

constexpr int kShortestName = 2;
constexpr int kLongestName = 10;
// Letters without case pass only inside this range of Hangul syllables: U+AC01 passes, while the
// single consonant U+3131 lies below it and gives kBadLetter.
constexpr char16_t kFirstSyllable = u'\uAC00';
constexpr char16_t kLastSyllable = u'\uD7AF';

// 0 when every unit may stand in a guild name.
int FirstBadUnit(std::string_view name) {
    for (const char16_t unit : ToUtf16(name)) {
        switch (KindOf(unit)) {
            case CharacterKind::CasedLetter:
            case CharacterKind::Digit: break;
            case CharacterKind::OtherLetter:
                if (unit < kFirstSyllable || unit > kLastSyllable) return kBadLetter;
                break;
            case CharacterKind::Other: return kBadCharacter;
        }
    }
    return 0;
}

}  // namespace

HALCYRA_COMPONENT(UIGuildCreatePage);

void UIGuildCreatePage::Describe(Type<UIGuildCreatePage>& type) {
    type.Base<UIPopupBase>();
    type.Field("inputBox", &UIGuildCreatePage::inputBox);
    type.Field("createLabel", &UIGuildCreatePage::createLabel);
    type.Method("clickCreateGuild", &UIGuildCreatePage::clickCreateGuild);
    type.Method("clickCancel", &UIGuildCreatePage::clickCancel);
}

// Length comes last and counts UTF-16 units, so a Hangul syllable counts as one: two syllables
// reach the minimum of 2, and eleven exceed the maximum of 10.
bool UIGuildCreatePage::CheckNewGuildName(std::string_view name) {
    int refusal = 0;
    if (name.empty() || Contains(name, " ")) {
        refusal = kBadLetter;
    } else if (const int badUnit = FirstBadUnit(name)) {
        refusal = badUnit;
    } else if (!BWFManager::instance->IsUseWord(name)) {
        refusal = kFilteredWord;
    } else if (const int length = Utf16Length(name); length < kShortestName || length > kLongestName) {
        refusal = kBadLength;
    }
    if (refusal != 0) CommonUtil::OpenWarningMsg(refusal);
    return refusal == 0;
}

// --- Hooks ---

void UIGuildCreatePage::OnCreate() {
    const int cost = HalcyraManager::instance ? HalcyraManager::instance->gameData.guildCreateCost : 0;
    createLabel->SetText(CommonUtil::ConvertValueStringFormat(cost));
}

void UIGuildCreatePage::OnHide() {
    UIPopupBase::OnHide();
    inputBox->SetText("");
    // Closing the guild window takes the page along; only the page's own closing goes back to the start page.
    if (!ActiveSelf() && UIGuildMain::instance) UIGuildMain::instance->openbeginnigpage();
}

// --- Buttons ---

void UIGuildCreatePage::clickCreateGuild() {
    // A copy of the text, needed because SetActive(false) below leads to OnHide, which empties the
    // box. An empty name leaves the page open; any other closes it, sent or refused.
    const std::string name = inputBox->Text();
    if (name.empty()) return CommonUtil::OpenWarningMsg(kEmptyName);
    if (CheckNewGuildName(name)) Network_Send::instance->C2G_Guild_Create(name);
    SetActive(false);
}

void UIGuildCreatePage::clickCancel() {
    SetActive(false);
}

}  // namespace halcyra
