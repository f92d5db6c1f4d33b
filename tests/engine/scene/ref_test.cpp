#include "engine/scene/ref.h"

#include <algorithm>
#include <vector>

#include "engine/scene/template.h"
#include "probe.h"

namespace halcyra::test {
namespace {

// The same size as a Probe, so that one is likely to take the memory that the other left.
class Plain : public Component {};
static_assert(sizeof(Plain) == sizeof(Probe));
HALCYRA_COMPONENT(Plain);

// A component with another object inside it, which lives as long as its memory.
class Holder : public Component {
public:
    Plain inner;
};

using Refs = EngineTest;

TEST_F(Refs, AStaleRefSeesNoLaterObjectInItsMemory) {
    const Ref<Node> node = Probe::Make("first");
    const Ref<Probe> probe = node->Get<Probe>();
    const Ref<Object> asObject = probe;
    node->Destroy();
    EXPECT_TRUE(node && probe) << "alive until the end of the frame";
    Step();
    ASSERT_FALSE(node || probe || asObject);

    // The memory, most likely taken again by a node and by a component of another class of the same size.
    const Ref<Node> next = Node::Create("next");
    const Ref<Plain> plain = next->Add<Plain>();
    EXPECT_TRUE(next && plain);
    EXPECT_FALSE(node);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(asObject);
    EXPECT_FALSE(Ref<Component>(probe));
    EXPECT_FALSE(node == next) << "an empty Ref equals no live one";

    // And again once the second tenant has gone too.
    next->DestroyNow();
    Step();
    const Ref<Node> third = Probe::Make("third");
    EXPECT_FALSE(probe || plain || next);
    EXPECT_TRUE(third->Get<Probe>());
}

TEST_F(Refs, ACrowdThatLeavesAndComesBackSeesNoneOfItsPredecessors) {
    // Enough that the memory and the cells of the first crowd serve the second.
    constexpr int kCrowd = 3000;
    const Ref<Node> first = Node::Create("first");
    std::vector<Ref<Plain>> gone;
    for (int i = 0; i < kCrowd; ++i) gone.push_back(first->Add<Plain>());
    first->Destroy();
    Step();
    EXPECT_TRUE(std::ranges::none_of(gone, [](const Ref<Plain>& plain) { return bool(plain); }));

    const Ref<Node> second = Node::Create("second");
    std::vector<Ref<Plain>> present;
    for (int i = 0; i < kCrowd; ++i) present.push_back(second->Add<Plain>());
    EXPECT_TRUE(std::ranges::all_of(present, [](const Ref<Plain>& plain) { return bool(plain); }));
    EXPECT_TRUE(std::ranges::none_of(gone, [](const Ref<Plain>& plain) { return bool(plain); }));
    second->DestroyNow();
    EXPECT_TRUE(std::ranges::none_of(present, [](const Ref<Plain>& plain) { return bool(plain); }));
}

TEST_F(Refs, RefsToObjectsOnTheStackAndMembersEmptyWithThem) {
    Ref<Plain> gone;
    {
        Plain onStack;
        gone = onStack;
        EXPECT_TRUE(gone);
        EXPECT_TRUE(onStack.Alive());
    }
    EXPECT_FALSE(gone);

    const Ref<Node> node = Node::Create("holder");
    const Ref<Holder> holder = node->Add<Holder>();
    const Ref<Plain> inner = holder->inner;
    EXPECT_TRUE(holder && inner) << "the member has a life of its own";
    EXPECT_NE(holder->Id(), inner->Id());
    node->DestroyNow();
    EXPECT_FALSE(holder);
    EXPECT_TRUE(inner) << "a member lives as long as the memory around it";
    Step();
    EXPECT_FALSE(inner);

    // Whatever takes that memory and those cells next, the old Refs stay empty.
    const Ref<Node> after = Node::Create("after");
    const Ref<Holder> again = after->Add<Holder>();
    Plain another;
    EXPECT_TRUE(again && Ref<Plain>(again->inner) && Ref<Plain>(another));
    EXPECT_FALSE(holder || inner || gone);
}

TEST_F(Refs, CopiesOfATemplateLiveApart) {
    const Ref<Node> original = BuildTemplate(ParseXml(R"(<Node name="row"><Plain name="mark"/></Node>)", "test.xml"));
    const Ref<Node> one = Instantiate(original);
    const Ref<Node> two = Instantiate(original);
    const Ref<Plain> oneMark = one->Find("mark")->Get<Plain>();
    const Ref<Plain> twoMark = two->Find("mark")->Get<Plain>();
    ASSERT_TRUE(oneMark && twoMark);
    EXPECT_NE(oneMark.Get(), twoMark.Get());

    one->Destroy();
    Step();
    EXPECT_FALSE(one || oneMark);
    EXPECT_TRUE(two && twoMark && original && original->Find("mark")->Get<Plain>());

    const Ref<Node> three = Instantiate(original);
    const Ref<Plain> threeMark = three->Find("mark")->Get<Plain>();
    EXPECT_TRUE(threeMark);
    EXPECT_FALSE(oneMark);
}

TEST_F(Refs, ARemovedComponentIsGoneAfterTheFrame) {
    const Ref<Node> node = Probe::Make("node");
    const Ref<Probe> probe = node->Get<Probe>();
    probe->Remove();
    EXPECT_TRUE(probe);
    Step();
    EXPECT_FALSE(probe);
    EXPECT_TRUE(node);
    const Ref<Plain> plain = node->Add<Plain>();
    EXPECT_TRUE(plain);
    EXPECT_FALSE(probe);
}

}  // namespace
}  // namespace halcyra::test
