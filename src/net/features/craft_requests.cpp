/*
 * Sends a craft request: recipe, count, cost and then the materials as a counted list.
 */
#include "net/features/request_fields.h"
#include "net/network_send.h"
#include "net/protocol/progress_protocols.h"

namespace halcyra {

bool Network_Send::C2G_Item_Craft_Create(int craft_table_index, int nCount, int need_cost, const ItemList& materials) {
    Request request(C2G_CRAFT, CRP_CRAFT);
    // The count travels as one byte, as in the answer.
    request.Int32(craft_table_index).Byte(nCount).Int32(need_cost);
    return request.CountedStacks(materials).Send();
}

}  // namespace halcyra
