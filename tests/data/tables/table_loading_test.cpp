/*
 * Loads the game's tables through the running engine, from a registered bundle or from loose
 * files, and feeds word lists to the filter that chat and names pass through. A load shows its
 * tables only once it is complete, and a failed one shows none. StrFilterTable turns a list into
 * patterns, and BWFManager applies them when it masks or refuses text.
 */
#include "app/resources/asset_bundle_manager.h"
#include "data/loading/str_filter_table.h"
#include "data/loading/table_manager.h"
#include "data/tables/game_tables.h"
#include "data/tables/item_table.h"
#include "data/tables/table_catalog.h"
#include "engine/platform/platform.h"
#include "support/core/engine_test.h"
#include "support/core/logged_errors.h"
#include "support/core/packed_content.h"
#include "support/core/paths.h"
#include "support/core/traffic.h"
#include "support/registered_bundles.h"
#include "ui/screens/social/bwf_manager.h"

namespace halcyra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using TableLoading = EngineTest;

TEST_F(TableLoading, ReadsTheBundleOverSeveralFramesAndClosesIt) {
    // Has to come before StartLoad: with bundles registered the load is spread over frames,
    // without them it reads loose files within the call.
    RegisterPackedBundles();
    TableManager::CreateInstance()->StartLoad();
    Step(2);
    EXPECT_FALSE(TableManager::instance->isComplete);
    EXPECT_FALSE(GetTable<XML_Item_Table>());

    RunFor(1);
    EXPECT_TRUE(TableManager::instance->isComplete);
    EXPECT_EQ(GetTable<XML_Item_Table>()->Find(14001)->name, "골드");
    EXPECT_FALSE(BWFManager::instance->IsUseWord("ADMIN1"));
    // The bundle's entry is still there after the load, but it no longer holds the bundle.
    EXPECT_FALSE((*AssetBundleManager::bundles)["tb_table.dat"]->bundle);
}

TEST_F(TableLoading, WithoutABundleReadsLooseFilesAtOnce) {
    Platform::instance->contentFolder = PackedContent().root;
    TableManager::CreateInstance()->StartLoad();
    EXPECT_TRUE(TableManager::instance->isComplete);
    EXPECT_TRUE(GetTable<XML_Item_Table>()->Find(14001));

    // Unlike the tables, the word list is not awaited by StartLoad; its traffic has to finish and
    // a frame has to pass.
    WaitForTraffic();
    Step();
    EXPECT_TRUE(StrFilterTable::instance->isComplete);
    EXPECT_EQ(BWFManager::instance->convertWord("너 바보야"), "너 *야");
}

TEST_F(TableLoading, ADamagedLooseFileIsNamedAndNothingIsLoaded) {
    const TempDir data;
    std::filesystem::copy(PackedContent().root / "Table", data / "Table", std::filesystem::copy_options::recursive);
    // Cuts a copy, since the packed content is shared. The item table's own file stays whole, and
    // yet it must not become available.
    std::filesystem::resize_file(data / AllTables().back().BinaryPath(), 20);
    Platform::instance->contentFolder = data.Path();

    LoggedErrors errors;
    TableManager::CreateInstance()->StartLoad();
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Table_Trigger.bytes")));
    EXPECT_FALSE(TableManager::instance->isComplete);
    EXPECT_FALSE(GetTable<XML_Item_Table>());
}

using WordList = EngineTest;

TEST_F(WordList, MasksSwearingAndRefusesBothKinds) {
    EXPECT_TRUE(BWFManager::instance->IsUseWord("darn"));
    // Kind 1 is swearing and kind 0 is refused without being masked. The first line is skipped
    // although it looks like a row, and so are rows with a fourth field or a kind that is no
    // number.
    const std::string list =
        "no\theader\t1\r\n1\tdarn\t1\r\n2\the+ck\t1\r\n3\tgm\t0\r\n4\tfour\t1\tfields\r\n5\tkind\tx\r\n";
    EXPECT_EQ(StrFilterTable::Read(list).swearing, R"((darn\.?|he+ck\.?))");
    StrFilterTable::instance->OnRead(list);

    // Each match becomes one star, whatever its length or case: "DARN." goes with its dot, and
    // "heckheeck" holds two matches.
    EXPECT_EQ(BWFManager::instance->convertWord("DARN. heckheeck gm header"), "* ** gm header");
    EXPECT_FALSE(BWFManager::instance->IsUseWord("TheGM"));
    EXPECT_TRUE(BWFManager::instance->IsUseWord("four kind"));
}

TEST_F(WordList, AnEmptyOrMalformedWordOrKindFiltersNothing) {
    std::vector<std::string> warnings;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    StrFilterTable::instance->OnRead("header\n1\t\t1\n2\tx*\t1\n3\ta)|(b\t1\n4\t[\t0\n5\tdarn\t1\n");
    EXPECT_THAT(warnings,
                ElementsAre(HasSubstr("line 2"), HasSubstr("line 3"), HasSubstr("line 4"), HasSubstr("line 5")));
    EXPECT_TRUE(BWFManager::instance->IsUseWord("a box"));
    EXPECT_EQ(BWFManager::instance->convertWord("a darn box"), "a * box");
}

}  // namespace
}  // namespace halcyra::test
