// The effect pool: one pool for every spelling of a path, warming up from a body's motions, and what it and the line
// effects keep.
#include "presentation/effects/effect_pool.h"
#include "engine/animation/state_graph.h"
#include "presentation/effects/auto_destroy.h"
#include "presentation/effects/target_line_render.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

constexpr const char* kSlash = "Assets/Design/Fx/Prefabs/Skill_Eff/Slash_01.prefab";

class EffectPoolTest : public WorldTest {
protected:
    EffectPoolTest() { UseSampleContent(); }

    static std::string Record(std::string_view source) {
        return fmt::format(R"({{"rootName":"","sourceName":"{}","size":"1"}})", source);
    }

    static int Parked() { return EffectPool::instance->GetNode().ChildCount(); }
};

// A motion's events also carry sound numbers and other values: none of them stops the rest from loading.
TEST_F(EffectPoolTest, PreloadingSkipsWhatIsNoEffectAndLoadsEachPathOnce) {
    StateGraph motions;
    motions.states.push_back({.name = "Attack1",
                              .events = {{.method = "RunSound", .argument = "3103"},
                                         {.method = "RunEffect", .argument = Record(kSlash)},
                                         {.method = "RunEffect", .argument = "{\"sourceName\": 12}"},
                                         {.method = "FootStep"}}});
    motions.states.push_back(
        {.name = "Skill1",
         .events = {
             {.method = "RunEffect", .argument = "{broken"},
             {.method = "RunEffect", .argument = Record(R"(Assets\\Design\\FX\\Prefabs\\Hit_Eff\\Hit_Slash.prefab)")},
             {.method = "RunEffect", .argument = Record("ASSETS/DESIGN/FX/PREFABS/SKILL_EFF/SLASH_01.PREFAB")}}});

    EffectPool::instance->PreLoadPlayerDataEffect(motions);
    EXPECT_EQ(Parked(), 40);
    EffectPool::instance->PreLoadPlayerDataEffect(motions);
    EXPECT_EQ(Parked(), 40);
}

TEST_F(EffectPoolTest, EverySpellingOfAPathSharesOnePool) {
    const Ref<Node> first = EffectPool::instance->LoadEffect(kSlash);
    ASSERT_TRUE(first);
    first->Get<AutoDestroy>()->DestroyThis();
    Step();
    EXPECT_EQ(EffectPool::instance->LoadEffect(R"(ASSETS\Design\Fx\Prefabs\Skill_Eff\slash_01.PREFAB)"), first);
}

// A character that casts the same effect all its life holds each copy once, and none that has gone.
TEST_F(EffectPoolTest, ACharactersListOfEffectsHoldsEachLiveCopyOnce) {
    std::vector<Ref<AutoDestroy>> tracked;
    for (int cast = 0; cast < 60; ++cast) {
        const Ref<Node> effect = EffectPool::instance->LoadEffect(kSlash, &tracked, 7);
        ASSERT_TRUE(effect);
        if (cast % 3 == 0) effect->Get<AutoDestroy>()->DestroyThis();
        if (cast % 10 == 0) effect->Destroy();
        Step();
    }
    std::set<AutoDestroy*> distinct;
    for (const Ref<AutoDestroy>& entry : tracked) {
        ASSERT_TRUE(entry);
        distinct.insert(&*entry);
    }
    EXPECT_EQ(distinct.size(), tracked.size());
    EXPECT_LE(tracked.size(), EffectPool::MAX_EFFECT_COUNT + 1);
}

// Links are made for every target of some skills, over the whole run: those of objects that have gone are let go.
TEST_F(EffectPoolTest, TheLinksOfLineEffectsKeepNoneThatHasGone) {
    for (int i = 0; i < 50; ++i) {
        const auto caster = MakeShared<ObjectData>();
        const auto target = MakeShared<ObjectData>();
        TargetLineRender::AddTatget(caster, target);
        TargetLineRender::AddTatget(caster, target);
    }
    const auto caster = MakeShared<ObjectData>();
    const auto target = MakeShared<ObjectData>();
    TargetLineRender::AddTatget(caster, target);
    TargetLineRender::AddTatget(caster, target);
    EXPECT_EQ(TargetLineRender::LinkCount(), 1u);
}

}  // namespace
}  // namespace halcyra::test
