// The map of the world and of its areas.
#pragma once

#include "base/log.h"
#include "engine/scene/component.h"

namespace halcyra {

namespace TXGameTable {
struct XML_Map;
}

class UIWorldMap : public Component {
public:
    static inline Ref<UIWorldMap> instance;

    void ClickWorldMap() { NotBuilt(); }

    Row<TXGameTable::XML_Map> SelectMapinfo;
    void ClickMap(const std::string& /*mapNum*/) { NotBuilt(); }
};

}  // namespace halcyra
