/*
 * Builds the siege board from the client's castle data: the first row is for the owner and the
 * rows after it for the bidders. OnCreate clears all rows, fills those it has guilds for and then
 * calls setobjinfo, which hangs an icon under a guild for each object it holds. Objects are
 * matched to rows by guild name, so the rows must be filled before the icons are drawn. setobjinfo
 * can be called again by itself when holdings change, as it starts by removing the old icons.
 */
#include "ui/screens/guild/ui_castle_playing_board.h"

#include "engine/ui/grid.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "ui/screens/guild/ui_castle_ingame.h"
#include "ui/shell/ui_game_menu.h"
#include "world/guild/guild_manager.h"

namespace halcyra {
namespace {

// The tower and the gates belong to nobody.
bool ShowsIcon(CASTLE_OBJECT_TYPE type) {
    return type != CASTLE_OBJECT_TYPE::MAIN_TOWER && type != CASTLE_OBJECT_TYPE::DOOR;
}

Ref<Node> Body(const CastlePlayingBoardUiItem& row) {
    // The icon's parent is what gets hidden or shown, so a cleared row disappears as a whole.
    return row.att_def_icon->GetNode().Parent();
}

}  // namespace

HALCYRA_COMPONENT(CastlePlayingBoardUiItem);
HALCYRA_COMPONENT(UICastlePlayingBoard);

void CastlePlayingBoardUiItem::Describe(Type<CastlePlayingBoardUiItem>& type) {
    type.Field("att_def_icon", &CastlePlayingBoardUiItem::att_def_icon);
    type.Field("Mark1", &CastlePlayingBoardUiItem::Mark1);
    type.Field("Mark2", &CastlePlayingBoardUiItem::Mark2);
    type.Field("GNameLabel", &CastlePlayingBoardUiItem::GNameLabel);
    type.Field("GMasterNameLabel", &CastlePlayingBoardUiItem::GMasterNameLabel);
    type.Field("iconGrid", &CastlePlayingBoardUiItem::iconGrid);
}

void CastlePlayingBoardUiItem::Clear() {
    GID = 0;
    gName = " ";
    for (const Ref<Sprite>& sprite : {att_def_icon, Mark1, Mark2}) sprite->SetSprite(" ");
    GNameLabel->SetText(" ");
    GMasterNameLabel->SetText(" ");
    if (const Ref<Node> body = Body(*this)) body->SetActive(false);
}

void CastlePlayingBoardUiItem::Set(int gid, int mark, const std::string& name, const std::string& masterName,
                                   int defenceGid) {
    // Clear hid the body, so a row that is filled has to be shown again.
    if (const Ref<Node> body = Body(*this)) body->SetActive(true);
    GID = gid;
    GuildManager::SetGuildMark(*Mark1, *Mark2, mark);
    GNameLabel->SetText(name);
    gName = name;
    GMasterNameLabel->SetText(masterName);
    att_def_icon->SetSprite(gid == defenceGid ? UICastleIngame::kDefenceMark : UICastleIngame::kAttackMark);
}

void UICastlePlayingBoard::Describe(Type<UICastlePlayingBoard>& type) {
    type.Base<TouchEffects<>>();
    type.Field("itemList", &UICastlePlayingBoard::itemList);
    type.Field("objicon", &UICastlePlayingBoard::objicon);
    type.Method("CloseBtn", &UICastlePlayingBoard::CloseBtn);
}

// --- Hooks ---

void UICastlePlayingBoard::OnCreate() {
    instance = this;
    // This icon is only the pattern that setobjinfo copies, so it stays hidden itself.
    objicon->SetActive(false);
    for (const Ref<CastlePlayingBoardUiItem>& row : itemList) row->Clear();
    const Shared<CastleData> castle = GuildManager::instance->GetCastleData(GuildManager::kCastleID);
    // Without castle data the board stays with all its rows cleared and hidden.
    if (!castle || itemList.empty()) return;
    // A castle that nobody owns has no owner's row.
    if (castle->owner_GID != 0) {
        itemList[0]->Set(castle->owner_GID, castle->owner_GMark, castle->owner_GName, castle->owner_GMasterName,
                         castle->Defense_GID);
    }
    // Bid k goes to row k + 1, because row 0 is kept for the owner even when there is none. A
    // board of 5 rows shows at most 4 bids; further ones are left out.
    for (size_t k = 0; k < castle->BidList.size() && k + 1 < itemList.size(); ++k) {
        const Castle_BidData& bid = castle->BidList[k];
        itemList[k + 1]->Set(bid.GID, bid.gMark, bid.gName, bid.gMasterName, castle->Defense_GID);
    }
    setobjinfo();
}

void UICastlePlayingBoard::OnDestroy() {
    // Clears the pointer only if it still names this board, so that a newer board which has taken
    // its place is kept.
    if (instance == this) instance = nullptr;
}

// --- Buttons and answers ---

void UICastlePlayingBoard::setobjinfo() {
    // The old icons must go at once, before the new ones are added, or the grids would lay out
    // both.
    for (const Ref<CastlePlayingBoardUiItem>& row : itemList) row->iconGrid->GetNode().DestroyChildrenNow();
    const std::vector<Shared<Castle_ObjectData>> objects =
        GuildManager::instance->Castle_ObjDataList.Get(GuildManager::kCastleID);
    for (const Shared<Castle_ObjectData>& object : objects) {
        // An object that no guild holds shows under nobody, whatever row has no name.
        if (!ShowsIcon(object->obj_type) || object->gName.empty()) continue;
        for (const Ref<CastlePlayingBoardUiItem>& row : itemList) {
            if (row->gName != object->gName) continue;
            const Ref<Node> icon = Instantiate(objicon->GetNode(), row->iconGrid->GetNode());
            // The copy is made from a hidden pattern, so it has to be switched on.
            icon->SetActive(true);
            // The sprite's name ends in the object type's number: type 3 would use "castle_3".
            icon->Get<Sprite>()->SetSprite("castle_" + std::to_string(static_cast<int>(object->obj_type)));
        }
    }
    // The grids are laid out once, after all icons are in place.
    for (const Ref<CastlePlayingBoardUiItem>& row : itemList) row->iconGrid->Reposition();
}

void UICastlePlayingBoard::CloseBtn() {
    UIGameMenu::instance->Close_Window();
}

}  // namespace halcyra
