/*
 * Turns a table row into one line of the collections list: it counts the held guardians, builds
 * the bonus text and picks a colour and a mark from the result. SetData keeps a pointer to the
 * row, not a copy, and stores the state's sprite name so that Deselect can restore it after
 * ClickItem has shown the open mark. The selection itself belongs to the page, which ClickItem
 * calls last.
 */
#include "ui/screens/guardians/ui_guardian_collection_list_item.h"

#include <algorithm>

#include "data/records/player_data.h"
#include "data/tables/game_data_table.h"
#include "data/util/attributes.h"
#include "data/util/system_text.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/hud/ui_game.h"
#include "ui/screens/guardians/ui_guardian_book_item.h"
#include "ui/screens/guardians/ui_guardian_collection_page.h"
#include "ui/screens/guardians/ui_guardian_info_page.h"
#include "world/object_manager.h"

namespace halcyra {
namespace {

bool IsNew(int collection) {
    return UIGame::instance && std::ranges::count(UIGame::instance->newCollectionList, collection) > 0;
}

// The guardian selected in the book, or the one it had selected when the collections opened over it.
int SelectedGuardian() {
    const Ref<UIGuardianInfoPage> page = UIGuardianInfoPage::instance;
    if (page && page->selectItem && page->selectItem->guardianData) return page->selectItem->guardianData->index;
    const Ref<UIGuardianCollectionPage> collections = UIGuardianCollectionPage::instance;
    return collections ? collections->bookGuardian : 0;
}

}  // namespace

HALCYRA_COMPONENT(UIGuardianCollectionListItem);

void UIGuardianCollectionListItem::Describe(Type<UIGuardianCollectionListItem>& type) {
    using Row = UIGuardianCollectionListItem;
    type.Field("statusIcon", &Row::statusIcon);
    type.Field("titleLabel", &Row::titleLabel);
    type.Field("statLabel", &Row::statLabel);
    type.Field("newicon", &Row::newicon);
    type.Field("openObj", &Row::openObj);
    type.Method("ClickItem", &Row::ClickItem);
}

void UIGuardianCollectionListItem::SetData(const Collection& row) {
    collectionData = &row;
    const Shared<PlayerData> player = LocalPlayer();
    int count = 0;
    // Slots of 0 are empty and count on neither side: slots 5, 0 and 7 with only 5 held give 1 /
    // 2. A row of empty slots ends at 0 / 0 and passes as complete.
    clearCount = 0;
    bool holdsSelected = false;
    const int selected = SelectedGuardian();
    for (const int guardian : row.guardian_index) {
        if (guardian == 0) continue;
        ++count;
        if (player && player->GuardianList.Contains(guardian)) ++clearCount;
        holdsSelected = holdsSelected || (selected != 0 && guardian == selected);
    }

    // The second and third bonuses start their own lines, even after a skipped first one; a skipped bonus leaves no
    // empty line at the end, which would push the others to the top of the row.
    std::string stats;
    for (size_t bonus = 0; bonus < row.attr_type.size(); ++bonus) {
        const std::string& key = row.attr_type[bonus];
        const int value = row.attr_value[bonus];
        if (key.empty() || value == 0) continue;
        if (bonus > 0) stats += "\n";
        const int code = CommonUtil::GetAttributeTextIndex(key);
        stats += CommonUtil::GetAttributeText(code) + " + " +
                 CommonUtil::ConvertValueStringFormat(value, CommonUtil::GetAttributeTextFormatType(code));
    }

    const bool isComplete = clearCount >= count;
    baseSprName = isComplete ? "icon_guardian_complete" : "icon_guardian_normal";
    // Each state has two shades, and the brighter one marks a collection that names the selected
    // guardian.
    const std::string colour = isComplete ? (holdsSelected ? "[00FF00]" : "[7C9FB2]")  //
                                          : (holdsSelected ? "[009F00]" : "[808080]");
    statLabel->SetText(colour + stats + "[-]");
    titleLabel->SetText(fmt::format("{}{} ({} / {})[-]", colour, row.desc, clearCount, count));
    ShowOpen(false);
    newicon->SetActive(IsNew(row.index));
}

void UIGuardianCollectionListItem::ClickItem() {
    newicon->SetActive(false);
    // The row lights itself before the page is told, because the page calls Deselect on a row that
    // was already selected; the other order would leave it lit after it closes.
    ShowOpen(true);
    if (UIGuardianCollectionPage::instance) UIGuardianCollectionPage::instance->SelectItem(this);
}

void UIGuardianCollectionListItem::Deselect() {
    ShowOpen(false);
}

bool UIGuardianCollectionListItem::IsOpen() const {
    return openObj->ActiveSelf();
}

void UIGuardianCollectionListItem::ShowOpen(bool isOpen) {
    statusIcon->SetSprite(isOpen ? "icon_guardian_open" : baseSprName);
    // The size is read after the sprite has changed, so the icon takes the new sprite's size and
    // does not stretch it to the old one.
    statusIcon->SetSize(statusIcon->SpriteSize());
    openObj->SetActive(isOpen);
}

}  // namespace halcyra
