#include "data/util/messages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/scene/global.h"

namespace halcyra::CommonUtil {
namespace {

using Receivers = std::vector<Ref<Node>>;

constexpr Global<OrderedMap<std::string, Receivers>, struct ReceiversByName> registry;

bool IsRegistered(std::string_view method, const Ref<Node>& node) {
    const Receivers* receivers = registry->Find(method);
    return node && receivers && std::ranges::find(*receivers, node) != receivers->end();
}

}  // namespace

void SendMSG(std::string_view method, const Argument& argument) {
    Broadcast(method, argument);
}

void SendMSGObject(std::string_view method, const Argument& argument) {
    // Walks a copy: a receiver may register, withdraw or destroy others.
    for (const Ref<Node>& receiver : registry->Get(method)) {
        if (IsRegistered(method, receiver)) receiver->Send(method, argument);
    }
}

void AddSendMSGObject(std::string_view method, Ref<Node> receiver) {
    if (IsRegistered(method, receiver)) return;
    Receivers& receivers = (*registry)[std::string(method)];
    std::erase(receivers, Ref<Node>());
    receivers.push_back(receiver);
}

void RemoveSendMSGObject(std::string_view method, Ref<Node> receiver) {
    if (Receivers* receivers = registry->Find(method)) std::erase(*receivers, receiver);
}

}  // namespace halcyra::CommonUtil
