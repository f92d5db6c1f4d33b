// One running quest.
#pragma once

namespace halcyra {

class QuestData {
public:
    int questNum = 0;
    int step = -1;
};

}  // namespace halcyra
