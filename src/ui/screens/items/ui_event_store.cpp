/*
 * Lists the goods of an event store as soon as it is created, using NpcStore's ListAll.
 */
#include "ui/screens/items/ui_event_store.h"

namespace halcyra {

HALCYRA_COMPONENT(UIEventStore);

void UIEventStore::Describe(Type<UIEventStore>& type) {
    type.Base<NpcStore>();
    type.Field("store_index", &UIEventStore::store_index);
}

void UIEventStore::OnCreate() {
    instance = this;
    ListAll();
}

}  // namespace halcyra
