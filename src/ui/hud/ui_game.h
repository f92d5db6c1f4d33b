// The root of the in-game HUD.
#pragma once

#include <vector>

#include "base/log.h"
#include "base/ordered_map.h"
#include "engine/scene/component.h"
#include "ui/hud/damage_text_type.h"
#include "ui/shell/ui_type.h"
#include "world/object_data.h"

namespace halcyra {

class UISignatureSlot;
class Sprite;
class ItemData;
class Label;
class Sprite;
namespace TXGameTable {
struct XML_Map;
}

class UIGame : public Component {
public:
    static inline Ref<UIGame> instance;

    void AddText(int /*oid*/, int /*value*/, DAMAGETEXTTYPE /*type*/, bool /*isPlayer*/) { NotBuilt(); }
    void ShowDamage(const ObjectData::DamageInfo& /*hit*/) { NotBuilt(); }
    void AddTextRoot(const ObjectData& /*data*/) { NotBuilt(); }
    void RemoveTextRoot(int /*oid*/) { NotBuilt(); }
    void ClearText() { NotBuilt(); }
    void AddExpLabel(int /*value*/) { NotBuilt(); }
    void AddDropItem(const Shared<ItemData>& /*item*/) { NotBuilt(); }
    void ShowLevelUP(int /*level*/) { NotBuilt(); }
    void SkillCheck(bool /*isEffect*/) { NotBuilt(); }
    void UIMenuNewInfo(UI_TYPE /*type*/, bool /*check*/, bool /*effect*/) { NotBuilt(); }
    void OnRecvNewInfo(const std::string& /*btnName*/, bool /*check*/, bool /*effect*/) { NotBuilt(); }
    void OpenBlindUI() { NotBuilt(); }
    void CloseBlindUI() { NotBuilt(); }
    void SingleDungeonStart() { NotBuilt(); }
    void SingleDungeonEnd() { NotBuilt(); }
    void OpenCastleUI(int /*castleID*/) { NotBuilt(); }
    void OpenWorldBossUI() { NotBuilt(); }
    void ClickAutoBtn() { NotBuilt(); }
    void SetAutoBtn(bool /*isOn*/) { NotBuilt(); }
    void ReleaseAutoBtn() { NotBuilt(); }
    void LoadMapLabel(Row<XML_Map> /*map*/) { NotBuilt(); }

    Ref<Node> root;
    Ref<Node> Black_BG;
    Ref<Node> autoOn;
    Ref<Node> minimapRoot;
    Ref<Node> guildRaidBtnRoot;
    Ref<Node> raidMsgRoot;
    Ref<Node> nuclearMsg;
    Ref<Node> pkwarningEffect;
    Ref<Node> newConnectRewardObj;
    Ref<Label> mapName;
    Ref<Label> GmLabel;
    Ref<Label> targetNameTagLable;
    Ref<Sprite> cameraoptionicon;
    std::vector<Ref<Node>> arrSingleHideUI;
    OrderedMap<UI_TYPE, bool> UiMenuNewList;

    void ClickOpenPopupItemReceive() { NotBuilt(); }
    void OpenCollectionResult() { NotBuilt(); }

    Ref<UISignatureSlot> sigSkillSlot;
    int itemOverUsingCount = 0;
    Ref<Sprite> pkicon;
};

}  // namespace halcyra
