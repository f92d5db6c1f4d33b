// One task of a quest.
#pragma once

#include "base/checked.h"

namespace halcyra {

class QuestData;
namespace TXGameTable {
struct XML_Quest2_Task_Info;
}

class QuestTaskBase {
public:
    Weak<QuestData> quest;
    Row<TXGameTable::XML_Quest2_Task_Info> taskInfo;
};

}  // namespace halcyra
