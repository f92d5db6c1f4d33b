/*
 * Packs small bundles, registers them and checks which one serves a request. A loaded node carries
 * its bundle's name, so the same path can sit in several bundles and the name tells which was
 * chosen. Model loads finish in later frames, so the tests step before they look at the result.
 */
#include "app/resources/asset_bundle_manager.h"
#include "app/resources/res_object.h"
#include "app/resources/resource_manager.h"
#include "base/files.h"
#include "engine/assets/assets.h"
#include "support/core/paths.h"
#include "support/registered_bundles.h"
#include "support/world_test.h"

namespace halcyra::test {
namespace {

class ResourcesTest : public WorldTest {
protected:
    // The root of each template is named after its bundle.
    std::filesystem::path Write(const std::string& bundle, const std::vector<std::string>& paths) {
        std::vector<AssetFile> entries;
        entries.reserve(paths.size());
        for (const std::string& path : paths)
            entries.push_back({path + ".prefab", "", "<Node name='" + bundle + "'/>"});
        WriteTextFile(folder / bundle, Archive::Write(entries));
        return folder / bundle;
    }
    void Register(const std::string& bundle, const std::vector<std::string>& paths) {
        RegisterBundle(bundle, Write(bundle, paths));
    }

    TempDir folder;
};

TEST_F(ResourcesTest, AModelComesFromTheBundleOfItsKind) {
    const auto monster = AddMonster(2);
    const auto transformed = AddPlayer(3)->objectData;
    transformed->isMonster = true;
    const auto npc = MakeShared<ObjectData>();
    npc->isNPC = true;
    struct Case {
        const char* path;
        Shared<ObjectData> object;
        int classType;
        bool isWeapon;
        const char* source;
    };
    // Wolf, Smith and Sword each lie in two bundles, so their rows show which is preferred; Ogre
    // shows an NPC falling back to tb_boss.dat. Stick is built in, yet a weapon of class 0 is not
    // taken from there, while Club is for class 5.
    const std::vector<Case> cases{
        {"Wolf", monster, -1, false, "tb_guardian.dat"},
        {"Assets/Design/Rare", monster, -1, false, "builtin"},
        {"Hero", transformed, -1, false, "tb_player_exile.dat"},
        {"Smith", npc, -1, false, "tb_npc_1.dat"},
        {"Ogre", npc, -1, false, "tb_boss.dat"},
        {"Owl", nullptr, -1, false, "tb_guardian.dat"},
        {"Sword", nullptr, 0, true, "tb_player_exile_weapon.dat"},
        {"Club", nullptr, 5, true, "builtin"},
        {"Stick", nullptr, 0, true, "nowhere"},
    };
    // The names are packed in lower case and asked for with capitals, so a match must ignore case.
    Assets::instance->OpenBuiltIn(Write("builtin", {"temp/rare", "club", "stick"}));
    Register("tb_boss.dat", {"wolf", "smith", "ogre"});
    Register("tb_guardian.dat", {"wolf", "owl"});
    Register("tb_npc_1.dat", {"smith"});
    Register("tb_player_exile.dat", {"hero", "sword"});
    Register("tb_player_exile_weapon.dat", {"sword"});
    for (const Case& each : cases) {
        const Ref<ResObject> loader = Node::Create("Loader")->Add<ResObject>();
        loader->obj = each.object;
        // Keeps this value when no model arrives, which is what the Stick row expects.
        std::string source = "nowhere";
        loader->StartLoadModel(each.path, each.classType, each.isWeapon, "",
                               [&](Ref<Node> model) { source = model->Name(); });
        Step(2);
        EXPECT_EQ(source, each.source) << each.path;
    }
}

TEST_F(ResourcesTest, AnEffectIsAttachedWhenThereIsOneAndALoaderLoadsOnce) {
    Register("tb_boss.dat", {"ogre"});
    Register("tb_fx.dat", {"glow"});
    for (const auto& [effect, attached] : {std::pair{"Glow", 1}, {"Absent", 0}}) {
        const Ref<ResObject> loader = Node::Create("Loader")->Add<ResObject>();
        loader->StartLoadModel("Ogre", -1, false, effect, {});
        Step();
        // A second request on a used loader must add nothing: one child remains, the model, with
        // the effect below it if there was one.
        loader->StartLoad("Ogre", {});
        Step();
        ASSERT_EQ(loader->GetNode().ChildCount(), 1);
        EXPECT_EQ(loader->GetNode().Child(0)->ChildCount(), attached);
    }
}

TEST_F(ResourcesTest, BuiltInScreensServeOnlyWhileTheirBundleIsNotRegistered) {
    Assets::instance->OpenBuiltIn(Write("builtin", {"UI/A", "UI/B"}));
    EXPECT_EQ(ResourceManager::instance->LoadUI("UI/A")->Name(), "builtin");
    // The bundle keeps its screens under a longer path, which LoadUI has to match from the short
    // one. From here on UI/B is refused although it is still built in.
    Register("tb_ui.dat", {"Assets/Resource_UIReSize/UI/A"});
    EXPECT_FALSE(ResourceManager::instance->LoadUI("UI/B"));
    Step(2);

    AssetBundleManager::instance->CloseAsssetBundle("tb_ui.dat");
    // Opening after a close starts a new load, which is ready after the next step.
    EXPECT_TRUE(AssetBundleManager::instance->OpenAsssetBundle("tb_ui.dat")->IsLoading());
    Step();
    EXPECT_EQ(ResourceManager::instance->LoadUI("UI/A")->Name(), "tb_ui.dat");
}

}  // namespace
}  // namespace halcyra::test
