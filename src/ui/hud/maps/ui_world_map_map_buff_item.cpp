/*
 * Binds the single label of a buff row, which is public for its owner to fill.
 */
#include "ui/hud/maps/ui_world_map_map_buff_item.h"

#include "engine/ui/label.h"

namespace halcyra {

HALCYRA_COMPONENT(UIWorldMapMapBuffItem);

void UIWorldMapMapBuffItem::Describe(Type<UIWorldMapMapBuffItem>& type) {
    type.Field("buffLabel", &UIWorldMapMapBuffItem::buffLabel);
}

}  // namespace halcyra
