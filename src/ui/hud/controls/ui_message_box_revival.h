// The box that offers a dead player the ways back to life on this map.
#pragma once

#include <vector>

#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;
namespace TXGameTable {
struct XML_Map;
}

class UIMessageBox_Revival : public TouchEffects<> {
public:
    // Set by the first box that is created and cleared when that box closes; while it is set,
    // further boxes remove themselves.
    static inline Ref<UIMessageBox_Revival> instance;

    static void Describe(Type<UIMessageBox_Revival>& type);

    void ClickTownRevival();
    void ClickSafeZoneRevival();
    void ClickCastleSafeZoneRevival();
    void ClickCashRevival();
    void ClickClose();

private:
    void OnCreate() override;
    void OnHide() override;
    void Update() override;

    Ref<Node> OptionsOfMap() const;
    void ShowLoss();
    int CastleRevivalPoint() const;

    Ref<Node> FieldBtn;
    Ref<Node> instanceBtn;
    Ref<Node> castleBtn;
    std::vector<Ref<Label>> moneyLabels_;
    Ref<Label> expText;
    Ref<Node> deathPenaltyNotice;

    // Empty when the table has no row for the map; the field buttons are then shown and no
    // teleport is sent.
    Row<TXGameTable::XML_Map> mapInfo;
    int cash_cost = 0;
    // Starts below 0 so that the first ShowLoss gets through even when nothing was lost.
    int shownLoss_ = -1;
};

}  // namespace halcyra
