#include "net/features/etc_answers.h"

#include <array>

#include "net/network_recv.h"

namespace halcyra {
namespace {

// By sub-code. It is filled before `main` and never changes afterwards.
constinit std::array<decltype(EtcAnswer::handle), 256> handlers{};

}  // namespace

EtcAnswers::EtcAnswers(std::initializer_list<EtcAnswer> answers) noexcept {
    for (const EtcAnswer& answer : answers) handlers[answer.code] = answer.handle;
}

void Network_Recv::G2C_R_Etc_Packet(PacketReader& packet) {
    if (const auto handle = handlers[packet.ReadByte()]) handle(packet);
}

}  // namespace halcyra
