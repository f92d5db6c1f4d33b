// The bus of named messages, over which components talk without knowing each other. Delivery is immediate, and a
// message that nobody handles is harmless.
//
// Every message is declared once, in data/util/message_names.h, with the type of its argument; senders and
// registrations name the declaration, never a loose string, so a misspelt name does not compile.
//
//     CommonUtil::SendMSGObject(Messages::OnRecvChangeItem, item.itemUID);
#pragma once

#include <string_view>
#include <type_traits>
#include <vector>

#include "base/argument.h"
#include "base/type_name.h"
#include "engine/scene/node.h"

namespace halcyra {

// Why no described method receives a message yet.
struct Unreceived {
    // The class, still to be written, whose method will receive it.
    static constexpr Unreceived Awaits(std::string_view receiver) { return {.awaited = receiver}; }
    // Sent for listeners that may come and go, such as the steps of a tutorial; none is needed.
    static constexpr Unreceived Hook() { return {.isHook = true}; }

    std::string_view awaited;
    bool isHook = false;
};

// What a declaration says, whatever its argument.
struct MessageDeclaration {
    std::string_view name;
    // Empty for a message without an argument.
    std::string argumentType;
    bool carriesNumber = false;
    // Empty when a described method receives it.
    Unreceived unreceived;
};

// Every message declared, in the order of the declarations.
const std::vector<MessageDeclaration>& DeclaredMessages();
// For names that content gives, such as a trigger's. Null for a name that no declaration has.
const MessageDeclaration* FindDeclaredMessage(std::string_view name);

namespace detail {
void Declare(MessageDeclaration declaration);
}

// A message whose one argument is an `Arg`; `void` for none.
template <class Arg = void>
class Message {
public:
    explicit Message(std::string_view name, Unreceived unreceived = {}) : name_(name) {
        MessageDeclaration declaration{.name = name, .unreceived = unreceived};
        if constexpr (!std::is_void_v<Arg>) {
            declaration.argumentType = TypeName<Arg>();
            declaration.carriesNumber = std::is_arithmetic_v<Arg> || std::is_enum_v<Arg>;
        }
        detail::Declare(std::move(declaration));
    }
    Message(const Message&) = delete;
    Message& operator=(const Message&) = delete;

    std::string_view Name() const { return name_; }

private:
    std::string_view name_;
};

}  // namespace halcyra

namespace halcyra::CommonUtil {

namespace detail {
void Broadcast(std::string_view method, const Argument& argument);
void SendToRegistered(std::string_view method, const Argument& argument);
void Register(std::string_view method, Ref<Node> receiver);
void Withdraw(std::string_view method, Ref<Node> receiver);
}  // namespace detail

// Calls the method of that name on every component of an active node.
inline void SendMSG(const Message<>& message) {
    detail::Broadcast(message.Name(), {});
}
template <class Arg>
void SendMSG(const Message<Arg>& message, const std::type_identity_t<Arg>& argument) {
    detail::Broadcast(message.Name(), argument);
}

// A message that content names. Nothing checks the argument against the declaration here: a receiver that asks for
// another type logs the mismatch as it is called.
inline void SendMSG(const MessageDeclaration& message, const Argument& argument) {
    detail::Broadcast(message.name, argument);
}

// The same for the nodes that have registered for the message, whether they are shown or not.
inline void SendMSGObject(const Message<>& message) {
    detail::SendToRegistered(message.Name(), {});
}
template <class Arg>
void SendMSGObject(const Message<Arg>& message, const std::type_identity_t<Arg>& argument) {
    detail::SendToRegistered(message.Name(), argument);
}

template <class Arg>
void AddSendMSGObject(const Message<Arg>& message, Ref<Node> receiver) {
    detail::Register(message.Name(), std::move(receiver));
}
// A destroyed node needs no withdrawing.
template <class Arg>
void RemoveSendMSGObject(const Message<Arg>& message, Ref<Node> receiver) {
    detail::Withdraw(message.Name(), std::move(receiver));
}

}  // namespace halcyra::CommonUtil
