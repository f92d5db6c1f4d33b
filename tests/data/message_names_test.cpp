// Each declared message reaches a method of its name that takes its argument, or says why nothing receives it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/util/message_names.h"
#include "engine/scene/component.h"

namespace halcyra::test {
namespace {

// Points at the method description without owning it, so the registered type descriptions must
// outlive the map.
struct Receiver {
    std::string owner;
    const MethodInfo* method;
};

// Several components can have a method of the same name, hence a multimap. The comparator
// std::less<> lets a lookup use another string type without building a std::string first.
std::multimap<std::string, Receiver, std::less<>> ReceiversByName() {
    std::multimap<std::string, Receiver, std::less<>> receivers;
    for (const ComponentType* type : RegisteredComponentTypes()) {
        const TypeInfo& description = type->describe();
        for (const MethodInfo& method : description.Methods()) {
            receivers.emplace(method.name, Receiver{description.Name(), &method});
        }
    }
    return receivers;
}

// A receiver may ignore the argument; if it takes one, it asks for the type that is sent.
bool Fits(const MessageDeclaration& message, const MethodInfo& method) {
    // The order matters: a method without a parameter fits whatever is sent, while one with a
    // parameter cannot fit a message that carries nothing.
    if (!method.takesArgument) return true;
    if (message.argumentType.empty()) return false;
    // A number may go to a method that takes some other number type. Anything else must match the
    // type name exactly.
    return message.carriesNumber ? method.takesNumber : method.parameterType == message.argumentType;
}

TEST(MessageNamesTest, EveryMessageHasAFittingReceiverOrSaysWhyNot) {
    const auto receivers = ReceiversByName();
    // Faults are collected and reported together, so one run shows every message that needs
    // attention.
    std::vector<std::string> faults;
    for (const MessageDeclaration& message : DeclaredMessages()) {
        const auto [first, last] = receivers.equal_range(message.name);
        // A message may lack a receiver if it says what it is waiting for or that it is a hook.
        // The note is held to both ways: once a receiver exists, a note left in place is a fault
        // too.
        const bool isUnreceived = !message.unreceived.awaited.empty() || message.unreceived.isHook;
        if (first == last && !isUnreceived) faults.push_back(std::string(message.name) + " has no receiver");
        if (first != last && isUnreceived) faults.push_back(std::string(message.name) + " is received after all");
        // One fitting receiver is not enough; each method with this name has to accept the
        // argument.
        for (auto receiver = first; receiver != last; ++receiver) {
            if (!Fits(message, *receiver->second.method)) {
                faults.push_back(receiver->second.owner + "." + std::string(message.name) + " takes " +
                                 receiver->second.method->parameterType + ", not " +
                                 (message.argumentType.empty() ? "nothing" : message.argumentType));
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

TEST(MessageNamesTest, ContentFindsMessagesByName) {
    const MessageDeclaration* start = FindDeclaredMessage("OnRecvSceneStart");
    ASSERT_NE(start, nullptr);
    EXPECT_TRUE(start->carriesNumber);
    // A misspelled name gives nullptr, so a caller can tell it from a declared message.
    EXPECT_EQ(FindDeclaredMessage("OnRecvSceneStrat"), nullptr);
}

}  // namespace
}  // namespace halcyra::test
