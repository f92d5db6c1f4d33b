/*
 * Ties each incoming message ID to the Network_Recv method that reads it. InitRecvProcs walks the
 * table and gives the connector one callable per row, already bound to this receiver, so that a
 * packet needs only its ID and a reader to arrive at its handler. Lobby and game messages share
 * the one table.
 */
#include <functional>

#include "net/connector.h"
#include "net/network_recv.h"
#include "net/protocol/packet_ids.h"

namespace halcyra {
namespace {

// A handler has to be a member that takes just the reader and returns nothing.
struct Route {
    G2C_PROTOCOL id;
    void (Network_Recv::*handler)(PacketReader&);
};

// A new message needs a row here besides its handler, or InitRecvProcs will not register it. Go by
// the rows, not by likeness of names: G2C_SKILL leads to G2C_R_Sp_Execute_Packet, and G2C_PING and
// G2C_R_PING are separate messages.
constexpr Route kRoutes[] = {
    {L2C_CODE, &Network_Recv::L2C_Code_Packet},
    {L2C_R_ENTERLOBBY, &Network_Recv::L2C_R_EnterLobby_Packet},
    {G2C_CODE, &Network_Recv::G2C_Code_Packet},
    {G2C_R_PING, &Network_Recv::G2C_R_Ping},
    {G2C_CLOSE, &Network_Recv::G2C_Close},
    {G2C_R_LOGIN, &Network_Recv::G2C_R_Login_Packet},
    {G2C_MYPCINFO, &Network_Recv::G2C_MyPcInfo_Packet},
    {G2C_R_LOAD, &Network_Recv::G2C_R_Load_Packet},
    {G2C_ETC, &Network_Recv::G2C_R_Etc_Packet},
    {G2C_PING, &Network_Recv::G2C_Ping},
    {G2C_CREATEPC, &Network_Recv::G2C_R_CreatePc_Packet},
    {G2C_REMOVEPC, &Network_Recv::G2C_R_RemovePc_Packet},
    {G2C_PCMOVE, &Network_Recv::G2C_R_PcMove_Packet},
    {G2C_SKILL, &Network_Recv::G2C_R_Sp_Execute_Packet},
    {G2C_TARGET, &Network_Recv::G2C_R_Target_Packet},
    {G2C_GSTATE_OPTION, &Network_Recv::G2C_R_Gstate_Packet},
    {G2C_R_CHAT, &Network_Recv::G2C_R_Chat_Packet},
    {G2C_ATTRIBUTE, &Network_Recv::G2C_R_Attribute_Packet},
    {G2C_CREATENPC, &Network_Recv::G2C_R_CreateNpc_Packet},
    {G2C_REMOVENPC, &Network_Recv::G2C_R_RemoveNpc_Packet},
    {G2C_NPCMOVE, &Network_Recv::G2C_R_NpcMove_Packet},
    {G2C_UPDATEATTR, &Network_Recv::G2C_R_UpdateAttr_Packet},
    {G2C_ITEM, &Network_Recv::G2C_R_Item_Packet},
    {G2C_TELEPORT, &Network_Recv::G2C_R_Teleport_Packet},
    {G2C_QUEST, &Network_Recv::G2C_R_Quest_Packet},
    {G2C_BUFF, &Network_Recv::G2C_R_Buff_Packet},
    {G2C_PARTY, &Network_Recv::G2C_R_Party_Packet},
    {G2C_MESSAGE, &Network_Recv::G2C_R_SystemMessage_Packet},
    {G2C_FRIEND, &Network_Recv::G2C_R_Friend_Packet},
    {G2C_MAIL, &Network_Recv::G2C_R_Mail_Packet},
    {G2C_GUARDIAN, &Network_Recv::G2C_R_Guardian_Packet},
    {G2C_CRAFT, &Network_Recv::G2C_R_Item_Craft},
    {G2C_SYSTEM_GUIDE, &Network_Recv::G2C_R_System_Guide},
    {G2C_ACHIEVEMENT, &Network_Recv::G2C_R_Achievement},
    {G2C_NOTICE, &Network_Recv::G2C_Notice},
    {G2C_PK, &Network_Recv::G2C_Pk},
    {G2C_ATTENDANCE, &Network_Recv::G2C_ATTENDANCE_Packet},
    {G2C_GUILD, &Network_Recv::G2C_Guild},
    {G2C_PK_REVENGE, &Network_Recv::G2C_R_PK_Revenge_Packet},
    {G2C_CASTLE, &Network_Recv::G2C_R_Castle_Packet},
    {G2C_RUNE, &Network_Recv::G2C_R_Rune_Packet},
    {G2C_ETC_COUNT, &Network_Recv::G2C_R_Etc_Count_Packet},
};

}  // namespace

void Network_Recv::InitRecvProcs(Connector& connector) {
    // The callable keeps a plain pointer to this object, which must therefore live as long as the
    // connector can still deliver packets.
    for (const Route& route : kRoutes) connector.AssignRecvProc(route.id, std::bind_front(route.handler, this));
}

}  // namespace halcyra
