// The bar that shows the player's currencies and the guild's funds.
#pragma once

#include "engine/scene/component.h"

namespace halcyra {

class Label;

// Any of its labels may be absent.
class UIMoney_Box : public Component {
public:
    static inline Ref<UIMoney_Box> instance;

    static void Describe(Type<UIMoney_Box>& type);

    void OnRecvMoney();
    void OpenShop();
    void gotoMileageShop();

    Ref<Label> label_gold;
    Ref<Label> label_cash;
    Ref<Label> label_freeCash;
    Ref<Label> label_friendshipPoint;
    Ref<Label> label_pkpoint;
    Ref<Label> label_guildCoin;
    Ref<Label> label_mileage;
    Ref<Label> label_guildGold;
    Ref<Label> label_guildDia;

private:
    void OnCreate() override { instance = this; }
    void OnShow() override;
    void OnDestroy() override;
};

}  // namespace halcyra
