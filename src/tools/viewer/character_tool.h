// The character viewer: a player of a chosen class and level faces a monster of the NPC table, without a server, so
// that equipment, stats and hits can be tried; the damage of the last second is listed on a label.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/checked.h"
#include "data/records/item_data.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;
class ObjectData;
namespace TXGameTable {
struct XML_ClassData;
struct XML_ClassData_level_Data;
struct XML_Npc;
}  // namespace TXGameTable

class CharacterTool : public Component {
public:
    static constexpr int kPlayerID = -1;
    static constexpr int kMonsterID = -2;
    static constexpr int kFullHP = 100000;
    static constexpr int kAttackSpeed = 10000;
    static constexpr float kDamageSeconds = 1;

    static void Describe(Type<CharacterTool>& type);

    static inline Ref<CharacterTool> _instance;

    // Without a level, level 1.
    void LoadPlayer(const TXGameTable::XML_ClassData& player, Row<TXGameTable::XML_ClassData_level_Data> level = {});
    Ref<Node> LoadEnermy(const TXGameTable::XML_Npc& npc);
    // Both characters must exist.
    void ResetTarget();
    // Exactly these items are worn afterwards.
    void ItemChange(const ItemList& itemList);
    void ChangeStatus();
    // The player's normal attack, or one skill, with its hits worked out here.
    void Attack();
    void Cast(int skill);

    // Named messages.
    void RecvLoadingDoneObjectData(int OID);
    void OnRecvHitDamage(int damage);

    // Set in the scene.
    Ref<Label> hitLabel;
    Ref<Node> PlayerPos;
    Ref<Node> EnermyPos;

    Ref<Node> playerObj;
    Ref<Node> enermyObj;
    bool isTableLoad = false;
    bool playerLoadingComplete = false;
    bool enermyLoadingComplete = false;
    // By arrival, oldest first.
    std::map<int, std::string> addDamageText;
    int damageCount = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Routine RunInit();
    Routine ShowDamage(int damage);
    void ShowDamageTexts();
    void PointAtEachOther(const Shared<ObjectData>& player, const Shared<ObjectData>& monster) const;
};

}  // namespace halcyra
