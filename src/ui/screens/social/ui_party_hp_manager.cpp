/*
 * Fills the party health panel with a fixed set of pooled rows and sizes its frame to the rows in
 * use. Each row holds a shared pointer to its member's record and redraws from it on every Update,
 * so UpdatePartyHP only has to write new values into that record. A change in who belongs to the
 * party needs OnRecvPartyInfo, which assigns the rows afresh.
 */
#include "ui/screens/social/ui_party_hp_manager.h"

#include "characters/char_animator.h"
#include "data/records/player_data.h"
#include "data/records/record_list.h"
#include "data/util/nodes.h"
#include "engine/ui/grid.h"
#include "ui/hud/hud_helpers.h"
#include "ui/screens/progress/ui_quest.h"
#include "ui/screens/social/ui_ingame_party.h"
#include "ui/shell/ui_game_menu.h"
#include "ui/shell/ui_object_pool.h"
#include "world/object_manager.h"

namespace halcyra {

HALCYRA_COMPONENT(UIPartyHPItem);
HALCYRA_COMPONENT(UIPartyHPManager);

void UIPartyHPItem::Describe(Type<UIPartyHPItem>& type) {
    type.Base<UIMemberBar>();
    type.Method("ClickItem", &UIPartyHPItem::ClickItem);
}

// The class icon is set here because Draw does not touch it. The member must not be null; ClearUI
// is what empties a row.
void UIPartyHPItem::SetUIInfo(const Shared<PartyMember>& member) {
    curMember = member;
    SetClassIcon(member->Member_Class);
}

void UIPartyHPItem::Update() {
    if (curMember) Draw(MemberBarView::Of(*curMember));
}

// Selecting works only for a member whose player object is known to the ObjectManager and has its
// objectData; otherwise the click does nothing.
void UIPartyHPItem::ClickItem() {
    if (!curMember) return;
    const Shared<PlayerData> player = ObjectManager::instance->GetPlayer(curMember->Member_PID);
    const Ref<CharAnimator> controller = LocalController();
    if (player && player->objectData && controller) controller->SetUserSelectTargetData(player->objectData);
}

void UIPartyHPManager::Describe(Type<UIPartyHPManager>& type) {
    type.Field("m_GridHP", &UIPartyHPManager::m_GridHP);
    type.Field("HideObj", &UIPartyHPManager::HideObj);
    type.Field("DragPanel", &UIPartyHPManager::DragPanel);
    type.Method("OnPartyWindow", &UIPartyHPManager::OnPartyWindow);
    type.Method("OnClose", &UIPartyHPManager::OnClose);
}

void UIPartyHPManager::OnCreate() {
    instance = this;
    for (size_t i = 0; i < MAX_COUNT; ++i) {
        const Ref<UIPartyHPItem> row = UIObjectPool::instance->Open<UIPartyHPItem>(UI_TYPE::PARTYHPITEM, HideObj);
        if (!row) break;
        CommonUtil::InitTransform(&row->GetNode());
        hpitemList.push_back(row);
    }
    // Measured before FitFrame changes any height, since the template's margins are read from
    // these rectangles. With a frame from 0 to 300, rows from 20 to 220 and a head from 240 to
    // 290, aroundRows_ is 300 - 200 = 100 and headOnly_ is (300 - 240) + (20 - 0) = 80.
    const Rect frame = Get<Widget>()->WorldRect();
    const Rect rows = DragPanel->Get<Widget>()->WorldRect();
    const Rect head = GetNode().Find("Head")->Get<Widget>()->WorldRect();
    aroundRows_ = frame.Size().y - rows.Size().y;
    headOnly_ = (frame.max.y - head.min.y) + (rows.min.y - frame.min.y);
}

void UIPartyHPManager::OnShow() {
    OnRecvPartyInfo();
    ShowCovered(false);
}

void UIPartyHPManager::OnHide() {
    ShowCovered(true);
}

void UIPartyHPManager::ShowCovered(bool shown) {
    if (UIQuest::instance && UIQuest::instance->QuestList) UIQuest::instance->QuestList->SetActive(shown);
    const Ref<UIIngameParty> party = GetNode().GetInParents<UIIngameParty>();
    if (party && party->slotColumn) party->slotColumn->SetActive(shown);
}

void UIPartyHPManager::OnRecvPartyInfo() {
    UpdateHPMembers();
    const Shared<PlayerData> own = LocalPlayer();
    // The list includes the local player, so a size of 1 means that there is nobody else to show.
    DragPanel->SetActive(own && own->List_PartyMembers.size() > 1);
}

void UIPartyHPManager::UpdateHPMembers() {
    // Runs before the test for a player, so that a missing player leaves no old rows behind.
    ClearUI();
    const Shared<PlayerData> own = ObjectManager::instance ? LocalPlayer() : nullptr;
    if (!own) return;
    size_t used = 0;
    for (const Shared<PartyMember>& member : own->List_PartyMembers) {
        // The own entry takes no row, so a party of five fits the four rows.
        if (member->Member_OID == own->nOID) continue;
        // A party larger than the panel shows the members that fit.
        if (used >= hpitemList.size()) break;
        const Ref<UIPartyHPItem>& row = hpitemList[used++];
        row->GetNode().SetParent(&m_GridHP->GetNode());
        CommonUtil::InitTransform(&row->GetNode());
        row->SetUIInfo(member);
    }
    m_GridHP->Reposition();
    FitFrame(used);
}

void UIPartyHPManager::FitFrame(size_t used) {
    // Returns early for an empty panel also because used - 1 would wrap round to a huge number.
    // For three rows of 40 with a gap of 5 the rows take 10 + 120 = 130, and with 100 around them
    // the frame is 230 high.
    if (used == 0) return Get<Widget>()->SetHeight(headOnly_);
    float rows = m_GridHP->LineGap() * static_cast<float>(used - 1);
    for (size_t i = 0; i < used; ++i) rows += hpitemList[i]->Get<Widget>()->Height();
    DragPanel->Get<Widget>()->SetHeight(rows);
    Get<Widget>()->SetHeight(aroundRows_ + rows);
}

void UIPartyHPManager::UpdatePartyHP(const PartyMember& member) {
    const Shared<PlayerData> own = LocalPlayer();
    const Shared<PartyMember> kept =
        own ? FindRecord(own->List_PartyMembers, &PartyMember::Member_OID, member.Member_OID) : nullptr;
    // The values are written into the existing record and the record is not replaced, since the
    // rows point to it. Name, class, guild, grade and buffs are not copied here.
    if (!kept) return;
    kept->SetMemberLevel(member.Member_Level());
    kept->Member_CurHp = member.Member_CurHp;
    kept->Member_MaxHp = member.Member_MaxHp;
    kept->Member_CurMp = member.Member_CurMp;
    kept->Member_MaxMp = member.Member_MaxMp;
    kept->Member_MapID = member.Member_MapID;
    kept->Member_PosY = member.Member_PosY;
    kept->Member_PosX = member.Member_PosX;
    kept->Member_PosZ = member.Member_PosZ;
    kept->Member_ParallelId = member.Member_ParallelId;
    kept->Member_GState = member.Member_GState;
}

void UIPartyHPManager::ClearUI() {
    for (const Ref<UIPartyHPItem>& row : hpitemList) {
        // Stops the row's Update from drawing and lets go of the member's record while the row is
        // parked.
        row->curMember = nullptr;
        row->GetNode().SetParent(HideObj);
        CommonUtil::InitTransform(&row->GetNode());
    }
}

void UIPartyHPManager::OnPartyWindow() {
    if (UIGameMenu::instance) UIGameMenu::instance->OpenMenu(UI_TYPE::PARTY);
}

void UIPartyHPManager::OnClose() {
    if (UIGameMenu::instance) UIGameMenu::instance->Close_Window();
}

}  // namespace halcyra
