#include "engine/scene/ref.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/scene/template.h"
#include "probe.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define HALCYRA_TEST_ASAN 1
#endif
#endif

namespace halcyra::test {
namespace {

// The same size as a Probe, so that one takes the slot that the other left.
class Plain : public Component {};
static_assert(sizeof(Plain) == sizeof(Probe));
HALCYRA_COMPONENT(Plain);

// A component with another object inside it, which must not take its cell.
class Holder : public Component {
public:
    Plain inner;
};

// Too large for a slot: it comes from the heap.
class Bulky : public Component {
public:
    std::array<char, 20000> bytes{};
};

using Refs = EngineTest;

const void* At(const Object* object) {
    return object;
}

TEST_F(Refs, AStaleRefSeesNoLaterObjectInItsSlot) {
    const Ref<Node> node = Probe::Make("first");
    const Ref<Probe> probe = node->Get<Probe>();
    const Ref<Object> asObject = probe;
    const void* nodeSlot = At(node.Get());
    const void* probeSlot = At(probe.Get());
    node->Destroy();
    EXPECT_TRUE(node && probe) << "alive until the end of the frame";
    Step();
    ASSERT_FALSE(node || probe || asObject);

    // The same slots, taken by a node of the same class and by a component of another class.
    const Ref<Node> next = Node::Create("next");
    const Ref<Plain> plain = next->Add<Plain>();
    ASSERT_EQ(At(next.Get()), nodeSlot);
    ASSERT_EQ(At(plain.Get()), probeSlot);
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
    ASSERT_EQ(At(third->Get<Probe>().Get()), probeSlot);
    EXPECT_FALSE(probe || plain || next);
    EXPECT_TRUE(third->Get<Probe>());
}

TEST_F(Refs, ACrowdThatLeavesAndComesBackSeesNoneOfItsPredecessors) {
    // Enough for many chunks of slots, most of which are handed back to the system once empty.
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

TEST_F(Refs, ObjectsOutsideSlotsAreWatchedToo) {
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
    const Ref<Bulky> bulky = node->Add<Bulky>();
    EXPECT_TRUE(holder && inner && bulky) << "the member takes a cell of its own";
    EXPECT_NE(holder->Id(), inner->Id());
    node->DestroyNow();
    EXPECT_FALSE(holder || bulky);
    EXPECT_TRUE(inner) << "a member lives as long as the memory around it";
    Step();
    EXPECT_FALSE(inner);

    // Whatever takes those slots and cells next, the old Refs stay empty.
    const Ref<Node> after = Node::Create("after");
    const Ref<Holder> again = after->Add<Holder>();
    const Ref<Bulky> bulkyAgain = after->Add<Bulky>();
    Plain another;
    EXPECT_TRUE(again && Ref<Plain>(again->inner) && bulkyAgain && Ref<Plain>(another));
    EXPECT_FALSE(holder || inner || bulky || gone);
}

TEST_F(Refs, CopiesOfATemplateLiveApart) {
    const Ref<Node> original = BuildTemplate(ParseXml(R"(<Node name="row"><Plain name="mark"/></Node>)", "test.xml"));
    const Ref<Node> one = Instantiate(original);
    const Ref<Node> two = Instantiate(original);
    const Ref<Plain> oneMark = one->Find("mark")->Get<Plain>();
    const Ref<Plain> twoMark = two->Find("mark")->Get<Plain>();
    ASSERT_TRUE(oneMark && twoMark);
    EXPECT_NE(oneMark.Get(), twoMark.Get());
    const void* oneSlot = At(oneMark.Get());

    one->Destroy();
    Step();
    EXPECT_FALSE(one || oneMark);
    EXPECT_TRUE(two && twoMark && original && original->Find("mark")->Get<Plain>());

    const Ref<Node> three = Instantiate(original);
    const Ref<Plain> threeMark = three->Find("mark")->Get<Plain>();
    ASSERT_EQ(At(threeMark.Get()), oneSlot) << "the copy took the freed slot";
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

#ifdef HALCYRA_TEST_ASAN
TEST_F(Refs, FreedSlotsAreOutOfBoundsForTheSanitizer) {
    const Ref<Node> node = Probe::Make("node");
    const Probe* raw = node->Get<Probe>().Get();
    node->Destroy();
    Step();
    EXPECT_TRUE(__asan_address_is_poisoned(raw)) << "a raw pointer kept past the frame is still caught";
}
#endif

}  // namespace
}  // namespace halcyra::test
