// The generated bodies and sounds, as the game loads them.
#include "data/util/hair_colors.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/render/model_root.h"
#include "engine/render/skinned_mesh.h"
#include "support/core/engine_test.h"
#include "support/core/failures.h"
#include "support/core/packed_content.h"
#include "support/core/paths.h"
#include "tools/pack/bodies/body.h"
#include "tools/pack/bodies/pieces.h"
#include "tools/pack/shape_reader.h"
#include "tools/pack/sounds/synthesiser.h"

namespace halcyra::test {
namespace {

using testing::HasSubstr;

void VisitElements(const XmlElement& element, const std::function<void(const XmlElement&)>& visit) {
    visit(element);
    for (const XmlElement& child : element.children) VisitElements(child, visit);
}

// The values that a sample table has in one column.
std::set<std::string> Column(const std::string& table, std::string_view column) {
    std::set<std::string> values;
    VisitElements(ReadXmlFile(SourceDir() / "content/tables" / (table + ".xml")), [&](const XmlElement& row) {
        if (!row.Get(column).empty() && row.Get(column) != "none") values.insert(row.Get(column));
    });
    EXPECT_FALSE(values.empty()) << table << ' ' << column;
    return values;
}

class BodiesTest : public EngineTest {
protected:
    BodiesTest() { MountPackedContent(); }

    static Ref<Node> Make(const std::string& path) { return Instantiate(Assets::instance->LoadTemplate(path)); }

    static void ExpectEffectsExist(const Animator& animator) {
        for (const StateGraph::State& state : animator.Controller()->states) {
            for (const ClipEvent& event : state.events) {
                if (event.method != "RunEffect") continue;
                const size_t start = event.argument.find("Assets/");
                const std::string effect = event.argument.substr(start, event.argument.find('"', start) - start);
                EXPECT_TRUE(Assets::instance->LoadTemplate(effect)) << effect;
            }
        }
    }
};

TEST_F(BodiesTest, EveryClassHasTheStatesAndPartsThatTheGameAsksFor) {
    const std::set<std::string> skills = Column("Table_Skill", "motionname");
    for (const std::string& path : Column("Table_Char", "path")) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(Assets::instance->LoadTemplate(path + "_High"));
        const Ref<Node> body = Make(path);
        for (const char* name :
             {"TopSocket", "Hit_Eff", "Bip001 Pelvis", "Wing_soket", "R_Weapon_soket", "char_head_c", "char_hair_b"}) {
            EXPECT_TRUE(body->FindInTree(name)) << name;
        }
        const Ref<Animator> animator = body->Get<Animator>();
        ExpectEffectsExist(*animator);
        for (const char* name : {"run", "Hit", "KnockBack", "Stun", "airborne", "knockdown", "standup", "collect"}) {
            EXPECT_TRUE(animator->HasState(name)) << name;
        }
        // A skill routine waits until its state is left.
        for (const std::string& skill : skills) {
            animator->Play(skill);
            Step();
            EXPECT_EQ(animator->CurrentState().name, skill);
            RunFor(2);
            EXPECT_EQ(animator->CurrentState().name, "idle") << skill;
        }
        body->DestroyNow();
    }
}

// The class page shows a class as the looks page will first dress it: hair style and colour choice 01.
TEST_F(BodiesTest, TheCreationPreviewsWearTheFirstHairColourOfTheLooksPage) {
    int classes = 0;
    VisitElements(ReadXmlFile(SourceDir() / "content/tables/Table_Char.xml"), [&](const XmlElement& row) {
        if (row.name != "character") return;
        ++classes;
        const Color first = CommonUtil::getHairColor(std::stoi(row.Get("class_type")), 0, 0);
        for (const char* look : {"_base", "_costume"}) {
            SCOPED_TRACE(row.Get("path") + look);
            const Ref<Node> preview = Make(row.Get("path") + look);
            const Ref<Node> hair = preview->FindInTree("char_hair_a");
            ASSERT_TRUE(hair);
            EXPECT_EQ(hair->Get<SkinnedMesh>()->GetMaterial()->MainColor(), first);
            preview->DestroyNow();
        }
    });
    EXPECT_EQ(classes, 5);
}

// Pistols that hang along the arms read as rods from the front, where the character pages look at the gunner; held
// at the hip they point ahead, in the world and on the creation page alike.
TEST_F(BodiesTest, TheGunnerHoldsHerPistolsAheadWhileSheStands) {
    const std::string path = "Assets/Design/Char/Player/Gunner/Prefabs/Gunner_Char";
    for (const auto& [look, state] : {std::pair{"", "idle"}, std::pair{"_base", "Select_Stand"}}) {
        SCOPED_TRACE(look);
        const Ref<Node> gunner = Make(path + look);
        gunner->Get<Animator>()->Play(state);
        for (int sample = 0; sample < 6; ++sample) {
            RunFor(0.45f);
            for (const char* socket : {"R_Weapon_soket", "L_Weapon_soket"}) {
                const Vec3 barrel = gunner->FindInTree(socket)->Forward();
                EXPECT_GT(barrel.z, 0.5f) << socket << " at " << sample;
                EXPECT_GT(barrel.y, -0.5f) << socket << " at " << sample;
            }
        }
        gunner->DestroyNow();
    }
}

// A blade is flat across its weapon's X axis. Standing at rest, the edge walker holds his sword with its flat toward
// whoever looks at him from the front, as the bag's and the class page's models are seen, not its edge like a rod.
// A blade at rest turns its flat to the front (across the body), so that it reads as a blade and not as a rod.
TEST_F(BodiesTest, ASwordAtRestShowsTheFlatOfItsBlade) {
    for (const char* path : {"Assets/Design/Char/Player/Paladin/Prefabs/Exile_Char",
                             "Assets/Design/Char/Player/EdgeWalker/Prefabs/EdgeWalker_Char"}) {
        SCOPED_TRACE(path);
        const Ref<Node> body = Make(path);
        RunFor(0.1);
        ASSERT_EQ(body->Get<Animator>()->CurrentState().name, "idle");
        const Mat4& socket = body->FindInTree("R_Weapon_soket")->WorldMatrix();
        const Vec3 flat = glm::normalize(Vec3(socket[0]));
        EXPECT_GT(std::abs(flat.z), std::abs(flat.x)) << flat.x << " " << flat.y << " " << flat.z;
        body->DestroyNow();
    }
}

TEST_F(BodiesTest, EveryCreatureOfTheTablesMovesAndDies) {
    for (const char* table : {"Table_Npc", "Table_Guardian"}) {
        for (const std::string& path : Column(table, "path")) {
            SCOPED_TRACE(path);
            const Ref<Node> body = Make(path);
            const Ref<Animator> animator = body->Get<Animator>();
            ExpectEffectsExist(*animator);
            Step();
            const Mat4 standing = body->FindInTree("Bip001 Pelvis")->WorldMatrix();
            animator->SetBool("IsDead", true);
            RunFor(1.5);
            EXPECT_EQ(animator->CurrentState().name, "Dead");
            EXPECT_NE(body->FindInTree("Bip001 Pelvis")->WorldMatrix(), standing);
            body->DestroyNow();
        }
    }
}

TEST_F(BodiesTest, EveryWeaponCostumeAndSoundOfTheTablesIsPacked) {
    for (const char* column : {"path1", "path2"}) {
        for (const std::string& path : Column("Table_Item", column))
            EXPECT_TRUE(Assets::instance->LoadTemplate(path)) << path;
        for (const std::string& path : Column("Table_Sound", column))
            EXPECT_TRUE(Assets::instance->Load<SoundClip>(path)) << path;
    }
}

bool IsHead(const Node& bone) {
    for (const Node* node = &bone; node; node = node->Parent() ? &*node->Parent() : nullptr) {
        if (node->Name() == "Head") return true;
    }
    return false;
}

// The highest point of a body as it stands, and of its head; a body without a head bone is all head.
struct Heights {
    float top = std::numeric_limits<float>::lowest();
    float head = std::numeric_limits<float>::lowest();
};
Heights HeightsOf(const Node& body) {
    Heights heights;
    for (const Ref<SkinnedMesh>& skin : body.GetAllInTree<SkinnedMesh>()) {
        if (!skin->mesh || !skin->GetNode().Active()) continue;
        for (const Vertex& vertex : skin->mesh->Vertices()) {
            Vec4 place(0);
            int strongest = 0;
            for (int i = 0; i < 4; ++i) {
                if (vertex.weights[i] <= 0) continue;
                if (vertex.weights[i] > vertex.weights[strongest]) strongest = i;
                const Ref<Node>& bone = skin->bones.at(vertex.joints[i]);
                place += bone->WorldMatrix() * skin->bindPoses.at(vertex.joints[i]) * Vec4(vertex.position, 1) *
                         vertex.weights[i];
            }
            heights.top = std::max(heights.top, place.y);
            if (IsHead(*skin->bones.at(vertex.joints[strongest]))) heights.head = std::max(heights.head, place.y);
        }
    }
    if (heights.head == std::numeric_limits<float>::lowest()) heights.head = heights.top;
    return heights;
}

// The name and gauges stand over a body at its row's height: clear of its head, and not floating over it. Wings or a
// raised weapon may reach higher than the name. The castle's gates, towers, crystals and engines, which are climbed
// at their feet, carry theirs where the fighters at their feet see it, and the skill objects carry none.
TEST_F(BodiesTest, EveryClassMonsterAndNpcCarriesItsNameJustOverItsHead) {
    constexpr float kMostGap = 0.15f;
    const auto check = [&](const XmlElement& row, float scale) {
        SCOPED_TRACE(row.Get("path"));
        const Ref<Node> body = Make(row.Get("path"));
        body->SetLocalScale(Vec3(scale));
        body->Get<Animator>()->Play("idle");
        RunFor(0.5);
        const Heights heights = HeightsOf(*body);
        const float lift = std::stof(row.Get("dmguiheight")) * 0.01f;
        EXPECT_GE(lift, heights.head) << row.Get("index");
        EXPECT_LE(lift, heights.top + kMostGap) << row.Get("index");
        body->DestroyNow();
    };
    for (const XmlElement& row : ReadXmlFile(SourceDir() / "content/tables/Table_Char.xml").children) check(row, 1);
    int bodies = 0;
    for (const XmlElement& row : ReadXmlFile(SourceDir() / "content/tables/Table_Npc.xml").children) {
        if (row.Get("path").empty() || row.Get("hclass") == "object") continue;
        check(row, std::stof(row.Get("scale")) * 0.01f);
        ++bodies;
    }
    EXPECT_GT(bodies, 120);
}

TEST(BodyBuilderTest, BonesAndMotionsSurviveTheTripThroughTheModelFile) {
    const Body body = BuildBody(ParseXml(R"(
        <Model scale="2">
          <Material name="body"/> <Bone name="Hips" at="0 1 0"/> <Bone name="Arm.R" parent="Hips" at="0.5 1 0.25"/>
          <Motion name="wave"><Key time="0"/><Key time="1" Arm.RL="0 30 0"/></Motion>
          <Part name="arms"><Box bone="Arm.R" at="1 1 0" mirror="true"/></Part>
        </Model>)",
                                         "test.xml"));
    const auto model = Model::Decode({.bytes = WriteGlb(body.model)});
    const auto left = std::ranges::find(model->nodes, "Arm.L", &ModelNode::name);
    EXPECT_EQ(left->position, Vec3(-1, 0, 0.5f));

    const auto& channels = model->clips.at(0)->channels;
    const Vec4 turn = std::ranges::find(channels, "Arm.L", &AnimationChannel::target)->Sample(1);
    EXPECT_NEAR(ToEuler(ToRotation(turn)).y, 330, 0.01f);

    const ModelNode& arms = *std::ranges::find(model->nodes, "arms", &ModelNode::name);
    for (const Vertex& vertex : arms.mesh->Vertices()) {
        EXPECT_EQ(model->nodes[arms.joints[vertex.joints.x]].name, vertex.position.x > 0 ? "Arm.R" : "Arm.L");
    }
}

TEST(BodyBuilderTest, ClosedShapesFaceOutwardAlsoWhenMirrored) {
    const std::pair<const char*, float> kVolumes[] = {
        {R"(<Box size="1 2 3" mirror="true"/>)", 12},
        {R"(<Ball size="2" sides="40"/>)", 4.16f},
        {R"(<Lathe points="0 0; 1 0; 0 3" sides="4"/>)", 2},
        {R"(<Tube points="0 0 0 0.1; 100 0 0 0.1" sides="4"/>)", 2},
        {R"(<Slab points="0 0; 0 1; 2 1; 2 0" thickness="0.5"/>)", 1},
    };
    for (const auto& [shape, expected] : kVolumes) {
        MeshData mesh;
        AddShape(mesh, ParseXml(shape, "test.xml"));
        const auto corner = [&](size_t index) { return mesh.vertices[mesh.indices[index]].position; };
        float volume = 0;
        for (size_t i = 0; i < mesh.indices.size(); i += 3)
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
        EXPECT_NEAR(volume, expected, 0.02f) << shape;
    }
}

TEST(BodyBuilderTest, ASlipInADescriptionNamesItsLine) {
    for (const std::string line : {R"(<Use piece="absent"/>)", R"(<Use piece="loop"/>)", R"(<Bone name="$unset"/>)",
                                   R"(<Part name="p"><Box material="absent"/></Part>)",
                                   R"(<Motion name="m"><Key time="1"/><Key time="0"/></Motion>)"}) {
        const XmlElement root =
            ParseXml("<Model>\n<Piece id=\"loop\"><Use piece=\"loop\"/></Piece>" + line + "</Model>", "wolf.xml");
        Pieces pieces;
        pieces.AddAll(root);
        EXPECT_THAT(ErrorOf([&] { BuildBody(pieces.Expand(root)); }), HasSubstr("wolf.xml:2")) << line;
    }
}

TEST(SynthesiserTest, NotesHaveTheirPitchAndLoopsTheirLength) {
    const SoundClip clip =
        Synthesise(ParseXml(R"(<Sound loop="2"><Voice step="0.5" notes="A4 - | . ."/></Sound>)", "test.xml"));
    EXPECT_EQ(clip.Length(), 2);
    int rises = 0;
    for (int i = 1; i < clip.sampleRate; ++i) rises += clip.samples[i - 1] < 0 && clip.samples[i] >= 0;
    EXPECT_NEAR(rises, 440, 1);
    EXPECT_EQ(clip.samples[clip.sampleRate * 3 / 2], 0);
}

}  // namespace
}  // namespace halcyra::test
