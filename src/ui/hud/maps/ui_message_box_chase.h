// The box that sends the player to a townsperson (on foot, or at once for blue diamonds), a portal or a castle object.
#pragma once

#include "base/checked.h"
#include "ui/shell/touch_effects.h"

namespace halcyra {

class Label;
namespace TXGameTable {
struct XML_GameData_castle_object_info;
struct XML_Portal_Data;
}  // namespace TXGameTable

class UIMessageBox_Chase : public TouchEffects<> {
public:
    static void Describe(Type<UIMessageBox_Chase>& type);

    static void Open(int ID);
    static void Open(Row<TXGameTable::XML_Portal_Data> Data);
    static void Open(Row<TXGameTable::XML_GameData_castle_object_info> Data);

    // The price of going at once, after the player's discount.
    static int Price(int discount);

    void ClickMove();
    void ClickImmediatelyMove();
    void CilckPortalMove();
    void ClickCastleMove();
    void ClickClose();

    // One box is open at a time.
    static inline Ref<Node> goUIPopWnd;
    static inline int npcID = 0;
    static inline int diamove_cost = 0;

private:
    static Ref<Node> OpenBox(std::initializer_list<const char*> hidden);
    static void CloseEverything();

    void OnStart() override;
    void OnHide() override;

    static inline Row<TXGameTable::XML_Portal_Data> portalData;
    static inline Row<TXGameTable::XML_GameData_castle_object_info> castleobjinfo;
    static inline Ref<Label> moneyLabel;
};

}  // namespace halcyra
