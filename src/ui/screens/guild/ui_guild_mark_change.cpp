/*
 * Builds two grids of tappable mark pictures, one for each layer, and keeps one item selected in
 * each. A tap runs the item's clickitem, which takes the check off the old item and hands itself
 * to the editor, and the editor moves the check and the preview. OnShow replays the guild's
 * present mark through that same tap path. Saving packs both numbers into one int for the server,
 * and hiding the editor leads back to the guild window's info page.
 */
#include "ui/screens/guild/ui_guild_mark_change.h"

#include "data/records/player_data.h"
#include "engine/ui/grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "net/network_send.h"
#include "ui/screens/guild/ui_guild_main.h"
#include "ui/shell/ui_object_pool.h"
#include "world/guild/guild_manager.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

// The packed mark holds the emblem in its low eight bits and the logo above them: emblem 3 with
// logo 2 is 3 | 2 << 8 = 515.
constexpr int kLogoShift = 8;

}  // namespace

HALCYRA_COMPONENT(UIGuildMarkItem);
HALCYRA_COMPONENT(UIGuildMarkChange);

void UIGuildMarkItem::Describe(Type<UIGuildMarkItem>& type) {
    type.Base<TouchEffects<>>();
    type.Field("markicon", &UIGuildMarkItem::markicon);
    type.Field("selectSpr", &UIGuildMarkItem::selectSpr);
    type.Method("clickitem", &UIGuildMarkItem::clickitem);
}

// The number is kept as a byte, which matches the eight bits of a packed layer, so it has to stay
// within 255. Node and sprite names are built from the stored byte.
void UIGuildMarkItem::setIcon(int inputType, int inputMarkNumber) {
    type = inputType;
    markNumber = static_cast<uint8_t>(inputMarkNumber);
    GetNode().SetName((type == kEmblem ? "Emblem" : "Logo") + std::to_string(markNumber));
    if (type == kEmblem) markicon->SetSprite("guildmark_" + std::to_string(markNumber));
    if (type == kLogo) markicon->SetSprite("logo_" + std::to_string(markNumber));
    selectSpr->SetActive(false);
}

void UIGuildMarkItem::clickitem() {
    // SelectNumber comes through here too, so the selection made on opening also needs UIGuildMain
    // to report the editor as showing.
    if (!UIGuildMain::instance || !UIGuildMain::instance->IsShowingMarkEditor()) return;
    const Ref<UIGuildMarkChange> editor = UIGuildMain::instance->markchangePage;
    // A reference to the editor's own field, read before SetMark1 or SetMark2 overwrites it. The
    // old check goes off first, so a tap on the item already selected still ends with its check
    // on.
    const Ref<UIGuildMarkItem>& current = type == kEmblem ? editor->curMark1 : editor->curMark2;
    if (current) current->selectSpr->SetActive(false);
    if (type == kEmblem) editor->SetMark1(this);
    if (type == kLogo) editor->SetMark2(this);
}

void UIGuildMarkChange::Describe(Type<UIGuildMarkChange>& type) {
    type.Base<UIPopupBase>();
    type.Field("mark1MaxSize", &UIGuildMarkChange::mark1MaxSize);
    type.Field("mark2MaxSize", &UIGuildMarkChange::mark2MaxSize);
    type.Field("mark1Grid", &UIGuildMarkChange::mark1Grid);
    type.Field("mark2Grid", &UIGuildMarkChange::mark2Grid);
    type.Field("mark1View", &UIGuildMarkChange::mark1View);
    type.Field("mark2View", &UIGuildMarkChange::mark2View);
    type.Field("resultMark1", &UIGuildMarkChange::resultMark1);
    type.Field("resultMark2", &UIGuildMarkChange::resultMark2);
    type.Method("clickSaveMark", &UIGuildMarkChange::clickSaveMark);
    type.Method("clickCancel", &UIGuildMarkChange::clickCancel);
}

void UIGuildMarkChange::SetMark1(const Ref<UIGuildMarkItem>& item) {
    curMark1 = item;
    item->selectSpr->SetActive(true);
    resultMark1->SetSprite(GuildManager::GuildMark1(item->markNumber));
}

void UIGuildMarkChange::SetMark2(const Ref<UIGuildMarkItem>& item) {
    curMark2 = item;
    item->selectSpr->SetActive(true);
    // GuildMark2 takes the logo at its place in the packed mark, so logo 2 goes in as 512, while
    // GuildMark1 takes the emblem number as it is.
    resultMark2->SetSprite(GuildManager::GuildMark2(item->markNumber << kLogoShift));
}

void UIGuildMarkChange::clickSaveMark() {
    // A layer with nothing selected adds 0 to the mark.
    const int emblem = curMark1 ? curMark1->markNumber : 0;
    const int logo = curMark2 ? curMark2->markNumber : 0;
    Network_Send::instance->C2G_Guild_Mark(emblem | logo << kLogoShift);
    SetActive(false);
}

void UIGuildMarkChange::clickCancel() {
    SetActive(false);
}

// --- Hooks ---

void UIGuildMarkChange::OnCreate() {
    // Numbers start at 1 because 0 stands for no mark. If the pool gives no item the loop stops,
    // and the list just stays shorter.
    for (int number = 1; number <= mark1MaxSize; ++number) {
        const auto item = UIObjectPool::instance->Open<UIGuildMarkItem>(UI_TYPE::GUILDMARKITEM, mark1Grid->GetNode());
        if (!item) break;
        item->setIcon(UIGuildMarkItem::kEmblem, number);
        mark1List.push_back(item);
    }
    for (int number = 1; number <= mark2MaxSize; ++number) {
        const auto item = UIObjectPool::instance->Open<UIGuildMarkItem>(UI_TYPE::GUILDMARKITEM, mark2Grid->GetNode());
        if (!item) break;
        item->setIcon(UIGuildMarkItem::kLogo, number);
        mark2List.push_back(item);
    }
    mark1Grid->RepositionAndRewind();
    mark2Grid->RepositionAndRewind();
}

void UIGuildMarkChange::OnShow() {
    const Shared<PlayerData> player = LocalPlayer();
    // Without a guild record there is nothing to edit, so the page hides itself before the base
    // class's show step runs.
    if (!player || !player->guildData) return SetActive(false);
    UIPopupBase::OnShow();
    const int mark = player->guildData->Mark;
    if (mark != 0) {
        SelectNumber(mark1List, GuildManager::GuildMark1Num(mark));
        SelectNumber(mark2List, GuildManager::GuildMark2Num(mark));
        // The preview is drawn from the packed mark itself, so it is right even where a list has
        // no item of that number.
        GuildManager::SetGuildMark(*resultMark1, *resultMark2, mark);
        return;
    }
    // A guild without a mark starts on the first item of each layer, and the preview shows them, since 저장 sends them.
    SelectNumber(mark1List, 1);
    SelectNumber(mark2List, 1);
}

void UIGuildMarkChange::OnHide() {
    UIPopupBase::OnHide();
    // If the editor's own flag is still on, the hide came from elsewhere and the info page is not
    // called up.
    if (!ActiveSelf() && UIGuildMain::instance) UIGuildMain::instance->openinfopage(false);
}

// --- Steps ---

void UIGuildMarkChange::SelectNumber(const std::vector<Ref<UIGuildMarkItem>>& items, int number) {
    for (const Ref<UIGuildMarkItem>& item : items) {
        if (item->markNumber == number) return item->clickitem();
    }
}

}  // namespace halcyra
