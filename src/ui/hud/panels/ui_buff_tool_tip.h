// The HUD's one tooltip. It tells what a buff does and how long it lasts, or what a type of monster means.
#pragma once

#include <optional>
#include <string>

#include "data/records/party_member.h"
#include "engine/scene/component.h"

namespace halcyra {

class Label;
class ObjectBuff;
class ScaleTween;
class Widget;

class UIBuffToolTip : public Component {
public:
    static inline Ref<UIBuffToolTip> instance;

    static void Describe(Type<UIBuffToolTip>& type);

    // Each opens at the tooltip's home, and closes it after five seconds. Only the player's buffs can be cancelled.
    void OpenTooltip(const Shared<ObjectBuff>& buff, bool isPlayer);
    void OpenTooltip(const BuffInfo& buff);
    // The system string of that number is the title, and the next one the text.
    void openMonsterType(const std::string& indexText);

    void AuraCancel();

private:
    void OnCreate() override;
    void OnHide() override;
    void LateUpdate() override;

    void Open(bool popsIn);
    void setBuffData(int buffIndex, int bufflevel, bool isPlayer);
    void ShowText(const std::string& text);
    void ForgetBuff();
    Routine Close(float seconds);

    Ref<Widget> box_;
    Ref<Label> title;
    Ref<Label> infoLabel;
    Ref<ScaleTween> tweenScale;
    Ref<Node> AuraCancelObj;

    std::string attributeText;
    Shared<ObjectBuff> userBuffData;
    std::optional<BuffInfo> partyBuffdata;
    int orginIndex = 0;  // the buff that was shown last
};

}  // namespace halcyra
