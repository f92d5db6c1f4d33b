/*
 * Reads the sub-code of an item packet and hands the rest to one reader in ItemAnswers. The reader
 * gets the same packet, so it must take the remaining fields in order itself. Sub-codes with a
 * common reader share a case, and the code travels along only where that reader has to tell them
 * apart.
 */
#include "net/features/item_answers.h"
#include "net/network_recv.h"
#include "net/packet_reader.h"

namespace halcyra {

void Network_Recv::G2C_R_Item_Packet(PacketReader& packet) {
    switch (const auto code = packet.ReadCode<ITEM_PROTOCOL>()) {
        case IP_LOAD: return ItemAnswers::Load(packet);
        case IP_INSERT: return ItemAnswers::Insert(packet);
        case IP_DELETE: return ItemAnswers::Delete(packet);
        case IP_EXSLOT: return ItemAnswers::ResizeBag(packet);
        case IP_PLUSNUM:
        // Both answers have the same fields; ChangeCount needs the code to tell a gain from a use.
        case IP_MINUSNUM: return ItemAnswers::ChangeCount(packet, code);
        case IP_PUTON: return ItemAnswers::PutOn(packet);
        case IP_PUTOFF: return ItemAnswers::PutOff(packet);
        case IP_UPDATE_INFO: return ItemAnswers::UpdateInfo(packet);
        case IP_LOCK: return ItemAnswers::Lock(packet);
        case IP_VESTED: return ItemAnswers::Bind(packet);

        case IP_DROP_ITEM: return ItemAnswers::Drop(packet);
        // The two box answers differ only in this flag, which goes through to the announcement.
        case IP_BUY_STORE_RANDOM_BOX_RESULT: return ItemAnswers::RandomBoxResult(packet, true);
        case IP_USE_ITEM_RANDOM_BOX_RESULT: return ItemAnswers::RandomBoxResult(packet, false);

        case IP_ENCHANT:
        case IP_ENCHANT_BLESS:
        // Enchant gets no code: it judges the outcome by comparing the level before and after.
        case IP_ENCHANT_ANCIENT: return ItemAnswers::Enchant(packet);
        case IP_LEVEL_UP: return ItemAnswers::LevelUp(packet);
        case IP_GRADE_UP: return ItemAnswers::Promote(packet);
        case IP_SUB_OPTION_CHANGE_ALL:
        case IP_SUB_OPTION_CHANGE_SELECT: return ItemAnswers::RollOptions(packet, code);
        case IP_COMPOUND:
        case IP_COMPOUND_2: return ItemAnswers::Compose(packet, code);
        case IP_TRANSCEND:
        case IP_TRANSCEND_UPPER: return ItemAnswers::Transcend(packet);
        case IP_SIGNATURE_SKILL_UP: return ItemAnswers::LevelSignatureSkill(packet);
        case IP_DECOMPOSITION: return ItemAnswers::DecomposeCards(packet);
        case IP_DECOMPOSITION_ITEM: return ItemAnswers::Decompose(packet);
        case IP_RELEASE_VESTED: return ItemAnswers::ReleaseBinding(packet);
        case IP_INHERITANCE: return ItemAnswers::Inherit(packet);

        case IP_TRADE_ASK:
        case IP_TRADE_OPEN:
        case IP_TRADE_REGISTER_ITEM:
        case IP_TRADE_REGISTER_DIAMOND:
        case IP_TRADE_LOCK_ITEM:
        case IP_TRADE_LOCK_DIAMOND:
        case IP_TRADE_CONFIRM_ITEM:
        case IP_TRADE_CONFIRM_DIAMOND:
        case IP_TRADE_COMPLETE:
        // Trade switches on the code a second time.
        case IP_TRADE_CANCEL: return ItemAnswers::Trade(packet, code);

        // An unlisted sub-code is dropped with its fields unread.
        default: return;
    }
}

}  // namespace halcyra
