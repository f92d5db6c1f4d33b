/*
 * Loads the data tables and the filtered words, from the asset bundle or, when the bundle manager
 * gives no entry for it, from loose files in the content folder. Either way isComplete is set
 * last, so whoever waits for it finds tables and words in place.
 */
#include "data/loading/table_manager.h"

#include "app/resources/asset_bundle_manager.h"
#include "base/error.h"
#include "data/loading/str_filter_table.h"
#include "data/tables/game_tables.h"
#include "data/tables/table_catalog.h"
#include "engine/assets/bundle.h"
#include "engine/platform/platform.h"

namespace halcyra {
namespace {

std::shared_ptr<TextFile> ReadAsset(Bundle& bundle, std::string_view path) {
    const std::string assetPath = std::string(kTableAssetFolder).append(path);
    auto file = bundle.Load<TextFile>(assetPath);
    // A missing file ends the load with an error, and isComplete then stays false.
    if (!file) throw Error::In(kTableBundle, "lacks " + assetPath);
    return file;
}

}  // namespace

const XML_Base* FindLoadedTable(const std::type_info& tableClass) {
    const TableSet* tables = TableManager::tableList.Existing();
    return tables ? tables->Find(tableClass) : nullptr;
}

void TableManager::Init() {
    GetNode().KeepAcrossScenes();
}

void TableManager::StartLoad() {
    isComplete = false;
    load_ = StartRoutine(RunLoadTableAync());
}

Routine TableManager::RunLoadTableAync() {
    const auto entry = AssetBundleManager::instance->OpenAsssetBundle(kTableBundle);
    if (!entry) co_return LoadLooseFiles();

    co_await While([entry] { return entry->IsLoading(); });
    const Shared<Bundle> bundle = entry->bundle;
    if (!bundle) throw Error::In(kTableBundle, "cannot be opened");
    for (const TableKind& kind : AllTables()) {
        // One table a frame, so that the picture does not stand still for the whole load.
        co_await NextFrame();
        tableList->Load(kind, AsBytes(ReadAsset(*bundle, kind.BinaryPath())->bytes), kind.BinaryPath());
    }
    StrFilterTable::instance->OnRead(ReadAsset(*bundle, kWordListPath)->bytes);
    // Closed only now, since the word list is read from the bundle as well.
    AssetBundleManager::instance->CloseAsssetBundle(kTableBundle);
    isComplete = true;
}

void TableManager::LoadLooseFiles() {
    const std::filesystem::path& dataFolder = Platform::instance->contentFolder;
    tableList->LoadFolder(dataFolder);
    StrFilterTable::instance->OnLoad(dataFolder / kWordListPath);
    isComplete = true;
}

}  // namespace halcyra
