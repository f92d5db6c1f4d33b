#include "base/log.h"
#include "world/object_data.h"

namespace halcyra {

void ObjectData::ShowCompanions(bool /*show*/) {
    NotBuilt();
}

}  // namespace halcyra
