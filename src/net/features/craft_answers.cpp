// The answer to a craft: the materials and the product come as item answers, so this one only reports.
#include "data/tables/achievement_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/tables/loot_tables.h"
#include "modes/achievements/client_achievement_manager.h"
#include "net/features/craft_announcements.h"
#include "net/network_recv.h"
#include "net/packet_reader.h"
#include "net/protocol/progress_protocols.h"

namespace halcyra {
namespace {

// Recipes of the exchange event, which counts no craft.
constexpr int kExchangeRecipe = 1;

}  // namespace

// A first byte other than 0 is a refusal, which ends the screens' wait.
void Network_Recv::G2C_R_Item_Craft(PacketReader& packet) {
    const uint8_t result = packet.ReadByte();
    if (result != CRP_CRAFT) return CraftAnnouncements::Refused(result);
    const int recipeIndex = packet.ReadInt32();
    const uint8_t count = packet.ReadByte();

    const auto recipe = GetTable<TXGameTable::XML_Craft_Table>()->Find(recipeIndex);
    if (!recipe) return;
    if (recipe->craft_type == kExchangeRecipe) {
        CraftAnnouncements::Exchanged();
    } else {
        for (int i = 0; i < count; ++i) {
            ClientAchievementManager::instance->CheckAchieveMentList(ACHIEVEMENT_TYPE::ITEM_CRAFT, 0, 1);
        }
    }
    const auto product = GetTable<TXGameTable::XML_Item_Table>()->Find(recipe->craft_item_index);
    if (!product) return;
    CraftAnnouncements::Crafted(recipeIndex, *product, count);
}

}  // namespace halcyra
