// The icon of one buff, on the panel of the player, the target or a party member. It blinks as its buff runs out.
#pragma once

#include <optional>
#include <vector>

#include "data/records/party_member.h"
#include "engine/scene/component.h"

namespace halcyra {

class AlphaTween;
class Grid;
class ObjectBuff;
class Sprite;

class UIBuffItem : public Component {
public:
    enum class BUFFUITYPE { PLAYER, TARGET };

    static void Describe(Type<UIBuffItem>& type);

    // Leaves the grid with one icon for each buff, reusing those that it has.
    static void FillGrid(Grid& grid, const std::vector<Shared<ObjectBuff>>& buffs, int ownerOID, BUFFUITYPE type);

    void SetBuff(const Shared<ObjectBuff>& info, int ownerOID);
    // A party member's buff is as the last party update reported it.
    void SetBuff(const BuffInfo& info, int ownerOID);
    void SetSize(Vec2 size);
    void OnClickIcon();

    int buffIndex = 0;
    int nOID = 0;
    BUFFUITYPE currType = BUFFUITYPE::PLAYER;

private:
    void Update() override;

    Ref<Sprite> icon;
    Ref<AlphaTween> tweenAlpha;
    Shared<ObjectBuff> userBuffData;
    std::optional<BuffInfo> partyBuffdata;
};

}  // namespace halcyra
