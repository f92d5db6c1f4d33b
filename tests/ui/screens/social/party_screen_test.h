// The fixture for the party's screens without a server: the sample content, the window manager, a local player
// (object 1) and a peer that sees what the client sends.
#pragma once

#include "app/resources/resource_manager.h"
#include "data/records/player_data.h"
#include "support/core/player.h"
#include "support/wire_test.h"
#include "ui/shell/ui_game_menu.h"

namespace halcyra::test {

class PartyScreenTest : public WireTest, public Player {
protected:
    using WorldTest::kFrameSeconds;

    PartyScreenTest() {
        UseSampleContent();
        own = AddLocalPlayer();
        menu = Instantiate(ResourceManager::instance->LoadUI("UI/Main/00_UIGame_Menu"))->Get<UIGameMenu>();
        PartyScreenTest::Step();
    }

    void Step(int frames = 1) override { WorldTest::Step(frames); }

    // The local player leads a party of these other members, object ids 2 and up.
    void FormParty(std::initializer_list<std::string_view> names) {
        own->PARTY_LEADER_ID = own->nOID;
        own->List_PartyMembers = {own->GetCreateMyInfo()};
        own->List_PartyMembers[0]->IsLeader = true;
        int oid = 2;
        for (std::string_view name : names) own->List_PartyMembers.push_back(Member(oid++, name));
    }

    static Shared<PartyMember> Member(int oid, std::string_view name) {
        auto member = MakeShared<PartyMember>();
        member->Member_OID = oid;
        member->Member_PID = oid;
        member->Member_Name = std::string(name);
        member->SetMemberLevel(10);
        member->Member_CurHp = 50;
        member->Member_MaxHp = 100;
        return member;
    }

    Shared<PlayerData> own;
    Ref<UIGameMenu> menu;
};

}  // namespace halcyra::test
