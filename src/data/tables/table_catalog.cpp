/*
 * Lists the game's tables and ties each file name to its root class, its type description and a
 * way to make an empty one. AllTables hands out the list, which TableSet walks to load a folder.
 * KindOf searches it the other way, from a class to its entry, for binding XML and for naming
 * tables in errors. A new table needs a line here before either can work with it.
 */
#include "data/tables/table_catalog.h"

#include "base/describe.h"
#include "base/error.h"
#include "data/tables/achievement_table.h"
#include "data/tables/buff_table.h"
#include "data/tables/char_tables.h"
#include "data/tables/class_table.h"
#include "data/tables/game_data_table.h"
#include "data/tables/guardian_table.h"
#include "data/tables/item_table.h"
#include "data/tables/loot_tables.h"
#include "data/tables/map_tables.h"
#include "data/tables/npc_table.h"
#include "data/tables/quest_table.h"
#include "data/tables/skill_table.h"
#include "data/tables/sound_table.h"
#include "data/tables/spawn_tables.h"
#include "data/tables/store_table.h"
#include "data/tables/string_tables.h"
#include "data/tables/talk_table.h"

namespace halcyra {
namespace {

// Builds the entry for root class T. The name is held as a view, so it must outlive the entry; the
// string literals below do.
template <class T>
TableKind Kind(std::string_view fileName) {
    // TypeOf is stored as an address and called only when someone needs the description. The
    // lambda captures nothing, so it converts to a plain function pointer, and its stated return
    // type is needed to match make, which returns a pointer to XML_Base.
    return {fileName, typeid(T), &TypeOf<T>, []() -> std::unique_ptr<XML_Base> { return std::make_unique<T>(); }};
}

}  // namespace

// The list is built once, on the first call, and lasts for the rest of the program, so spans and
// references into it stay valid.
std::span<const TableKind> AllTables() {
    // File names cannot be worked out from class names: XML_Quest2_Table is Table_quest and
    // XML_String_Table is Table_StringQuest. Keep the letter case too, since some file systems
    // tell Table_talk from Table_Talk.
    static const TableKind kTables[] = {
        Kind<XML_Char_Table>("Table_Char"),
        Kind<XML_Skill_Table>("Table_Skill"),
        Kind<XML_Map_Table>("Table_Map"),
        Kind<XML_Npc_Table>("Table_Npc"),
        Kind<XML_Item_Table>("Table_Item"),
        Kind<XML_ClassDataTable>("Table_ClassData"),
        Kind<XML_Sound_Table>("Table_Sound"),
        Kind<XML_GameData_Table>("Table_GameData"),
        Kind<XML_MapPoint_Table>("Table_mapoint"),
        Kind<XML_String_Table>("Table_StringQuest"),
        Kind<XML_Respawn_Table>("Table_Respawn"),
        Kind<XML_Store_Table>("Table_ItemStore"),
        Kind<XML_Buff_Table>("Table_Buff"),
        Kind<XML_Plane_Dungeon_Table>("Table_Plane_Dungeon"),
        Kind<XML_Plane2_Dungeon_Table>("Table_Plane2_Dungeon"),
        Kind<XML_GameTalk_Table>("Table_talk"),
        Kind<XML_Craft_Table>("Table_Craft"),
        Kind<XML_Guardian_Table>("Table_Guardian"),
        Kind<XML_Shadow_Dungeon_Table>("Table_Shadow_Dungeon"),
        Kind<XML_Single_Dungeon_Table>("Table_Single_Dungeon"),
        Kind<XML_DummyPlayer_Table>("Table_PvpDummy"),
        Kind<XML_StringToIndex_Table>("Table_StringToIndex"),
        Kind<XML_Quest2_Table>("Table_quest"),
        Kind<XML_Portal_Table>("Table_Portal"),
        Kind<XML_SystemString_Table>("Table_StringSystem"),
        Kind<XML_RandomBox_Table>("Table_RandomBox"),
        Kind<XML_Achievement_Table>("Table_Achievement"),
        Kind<XML_Dropitem_Table>("Table_DropItem"),
        Kind<XML_Trigger_Table>("Table_Trigger"),
    };
    return kTables;
}

// The class must match exactly. XML_DungeonLayouts throws although four tables derive from it, and
// so does a class of rows such as XML_Sound.
const TableKind& KindOf(const std::type_info& rootClass) {
    for (const TableKind& kind : AllTables()) {
        if (kind.rootClass == rootClass) return kind;
    }
    throw Error(Format("{0} is not the root of a table", rootClass.name()));
}

}  // namespace halcyra
