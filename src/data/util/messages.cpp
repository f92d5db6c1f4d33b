/*
 * Keeps two separate lists: the declarations, appended by the Message constructors, and the nodes
 * registered under each message name. SendToRegistered delivers from the second list, while
 * Broadcast passes straight to the engine's function and consults neither. Registering a name does
 * not look it up among the declarations.
 */
#include "data/util/messages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "engine/scene/global.h"

namespace halcyra {

namespace {

// Declarations run while the program starts, so the list must exist before its first user.
std::vector<MessageDeclaration>& Declarations() {
    static std::vector<MessageDeclaration> declarations;
    return declarations;
}

}  // namespace

const std::vector<MessageDeclaration>& DeclaredMessages() {
    return Declarations();
}

const MessageDeclaration* FindDeclaredMessage(std::string_view name) {
    const auto found = std::ranges::find(Declarations(), name, &MessageDeclaration::name);
    return found == Declarations().end() ? nullptr : &*found;
}

// Appending may move the vector's elements, so a pointer from FindDeclaredMessage holds only until
// the next declaration.
void detail::Declare(MessageDeclaration declaration) {
    Declarations().push_back(std::move(declaration));
}

}  // namespace halcyra

namespace halcyra::CommonUtil::detail {
namespace {

using Receivers = std::vector<Ref<Node>>;

constexpr Global<OrderedMap<std::string, Receivers>, struct ReceiversByName> registry;

bool IsRegistered(std::string_view method, const Ref<Node>& node) {
    const Receivers* receivers = registry->Find(method);
    return node && receivers && std::ranges::find(*receivers, node) != receivers->end();
}

}  // namespace

// The full qualification matters: a plain Broadcast here would name this function itself and
// recurse without end.
void Broadcast(std::string_view method, const Argument& argument) {
    ::halcyra::Broadcast(method, argument);
}

void SendToRegistered(std::string_view method, const Argument& argument) {
    // Walks a copy: a receiver may register, withdraw or destroy others.
    for (const Ref<Node>& receiver : registry->Get(method)) {
        // Asked again before each send, because an earlier receiver may have withdrawn this one. A
        // node registered during the walk is first reached by the next send.
        if (IsRegistered(method, receiver)) receiver->Send(method, argument);
    }
}

void Register(std::string_view method, Ref<Node> receiver) {
    // A second entry for the same node would deliver each message to it twice.
    if (IsRegistered(method, receiver)) return;
    Receivers& receivers = (*registry)[std::string(method)];
    std::erase(receivers, Ref<Node>());
    receivers.push_back(receiver);
}

void Withdraw(std::string_view method, Ref<Node> receiver) {
    if (Receivers* receivers = registry->Find(method)) std::erase(*receivers, receiver);
}

}  // namespace halcyra::CommonUtil::detail
