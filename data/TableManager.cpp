/*
 * Downloads the data tables named in the game settings and keeps them in one static map from key
 * to table. LoadTablesRoutine starts a LoadTableBundle routine per table and waits for them batch
 * by batch; each downloads a bundle, takes its text and passes it to AddTable, which parses the
 * book for AddSheet. AddSheet builds a class name from the sheet's name, creates that class
 * through the type registry, fills its rows from JSON and calls itself for the book's child
 * sheets. A table class must therefore be registered under the matching name to be loaded at all.
 */
#include "data/TableManager.h"

#include "core/DebugEx.h"
#include "core/routine/CoroutineV2.h"
#include "data/tables/LoaderManager.h"
#include "data/tables/TableConfig.h"
#include "data/tables/TableExtensions.h"
#include "engine/assets/AssetBundle.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/ScopeExit.h"
#include "net/json/JsonMapper.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

using Common::Settings::TablesV3::ITable;
using Common::Settings::TablesV3::ITableRow;

namespace {

constexpr const char* kLogSource = "TableManager";

std::string WithHash(std::string_view name) {
    return name.starts_with('#') ? std::string(name) : "#" + std::string(name);
}

// The bundle's main asset, the first one its index lists, as text.
std::optional<std::string> MainText(engine::AssetBundle& bundle) {
    const std::vector<std::string> names = bundle.GetAllAssetNames();
    if (names.empty()) return std::nullopt;
    auto asset = bundle.LoadAsset<engine::TextAsset>(names.front());
    if (!asset) return std::nullopt;
    return asset->text();
}

}  // namespace

std::shared_ptr<IEnumeratorV2> TableManager::LoadTables(std::function<void()> onFail) {
    return CoroutineV2::Single(LoadTablesRoutine(std::move(onFail)));
}

engine::Coroutine TableManager::LoadTablesRoutine(std::function<void()> onFail) {
    UpdateProgress(0);
    // This local pointer keeps the settings alive across the co_yields below, while the loop holds
    // references into Tables.
    const std::shared_ptr<GameSettings> settings = GameSettings::Instance();
    const size_t total = settings ? settings->Tables.Count() : 0;
    // A RequestCount of 0 or less becomes 1; cast directly, a negative one would turn into a huge
    // size_t and put all tables into one batch.
    const size_t batchSize = static_cast<size_t>(std::max(1, TableConfig::Instance().Download.RequestCount));
    // One result per table, failed until its routine reports: a routine that ends in an error
    // without reporting fails the load instead of passing for loaded.
    std::vector<std::shared_ptr<bool>> results;
    size_t done = 0;
    RoutineList batch;
    if (settings) {
        for (const auto& [name, table] : settings->Tables) {
            auto loaded = results.emplace_back(std::make_shared<bool>(false));
            batch.push_back(Molvek::CoroutineV2Core::ToRoutine(
                LoadTableBundle(name, table, [loaded](bool result) { *loaded = result; })));
            // With 5 tables and a RequestCount of 2, two full batches run here and report 0.4 and
            // 0.8; the fifth table runs after the loop, and the progress then goes to 1.
            if (batch.size() < batchSize) continue;
            co_yield CoroutineV2::Parallel(batch)->Start(nullptr);
            done += batch.size();
            UpdateProgress(static_cast<float>(done) / static_cast<float>(total));
            batch.clear();
        }
    }
    if (!batch.empty()) co_yield CoroutineV2::Parallel(batch)->Start(nullptr);
    UpdateProgress(1);
    // Without a game-settings list there is nothing to load: that is a failure, not an empty load.
    _isLoaded = settings && std::all_of(results.begin(), results.end(), [](const auto& loaded) { return *loaded; });
    // all_of is true for an empty list, so settings that name no tables count as loaded and onFail
    // is not called.
    if (!_isLoaded && onFail) onFail();
}

// Name and settings are taken by value so that they live in the coroutine's frame across the
// co_yield below.
engine::Coroutine TableManager::LoadTableBundle(std::string name, TableV3Settings settings,
                                                std::function<void(bool)> result) {
    std::erase(name, '#');
    const std::string version = std::to_string(settings.Version);
    DebugEx::Log("--讀取V3設定檔(bundle): " + name + " [v" + version + "]");
    auto request = std::make_shared<LoadRequest>(
        LoadType::Download, TableConfig::Instance().Download.Path + "/" + LoaderManager::ChangeToBundlePath(name),
        settings.Version);
    co_yield LoaderManager::AddLoadRequest(request);
    bool loaded = false;
    if (request->Data) {
        // A body that is no bundle, a book that does not read or a repeated row id fails this
        // table only; the load goes on.
        std::shared_ptr<engine::AssetBundle> bundle;
        try {
            bundle = engine::AssetBundle::LoadFromMemory(request->Data->bytes(), name);
            const std::optional<std::string> text = MainText(*bundle);
            if (!text) throw std::runtime_error("the bundle has no text asset");
            AddTable(text, true);
            loaded = true;
        } catch (const std::exception& error) {
            engine::Log::Error(kLogSource, name + ": " + error.what());
        }
        // The bundle is declared outside the try so that it is unloaded after an exception too;
        // the text has been copied out by then.
        if (bundle) bundle->Unload(true);
    }
    if (!loaded) DebugEx::Log("--載入V3設定檔(bundle): " + name + " [v" + version + "] 發生錯誤!");
    result(loaded);
}

std::shared_ptr<ITable> TableManager::GetTable(const std::string& name) {
    auto it = _forms.find(name);
    if (it == _forms.end()) throw std::out_of_range("The given key was not present in the dictionary: " + name);
    return it->second;
}

bool TableManager::TryGetTable(std::string_view formName, std::string_view sheetName, std::shared_ptr<ITable>& table) {
    table = nullptr;
    if (formName.empty() || sheetName.empty()) return false;
    const std::string form = WithHash(formName);
    const std::string sheet = WithHash(sheetName);
    // Equal names give the book's key alone: "level" with "level" gives "#level", "adv" with
    // "advList" gives "#adv#advList".
    const std::string key = form != sheet ? form + sheet : form;
    auto it = _forms.find(key);
    if (it == _forms.end()) return false;
    table = it->second;
    return true;
}

void TableManager::AddTable(const std::optional<std::string>& rawJson, bool existsOverride) {
    const TableConfig& config = TableConfig::Instance();
    AddTable(rawJson, config.Class.Namaspace, config.Class.Suffix, existsOverride);
}

void TableManager::AddTable(const std::optional<std::string>& rawJson, const std::string& nameSpace,
                            const std::string& suffix, bool existsOverride) {
    if (!rawJson) return;
    const std::shared_ptr<BookClient> book = BookClient::FromJson(Json::Parse(*rawJson));
    // The suffix is converted once here, since AddSheet appends it as given and hands it on to the
    // child sheets.
    AddSheet(*book, nameSpace, TableExtensions::ToCamelName(suffix, false), existsOverride, nullptr);
}

void TableManager::AddSheet(const BookClientSheet& sheet, const std::string& ns, const std::string& suffix,
                            bool existsOverride, const BookClientSheet* parentSheet) {
    // A child sheet's class is looked up as nested in its parent's, joined by "+", and its row
    // class below is found by a further "+Row".
    std::string className = ns + ".";
    if (parentSheet) className += TableExtensions::ToCamelName(parentSheet->ClassName, false) + suffix + "+";
    className += TableExtensions::ToCamelName(sheet.ClassName, false) + suffix;

    const engine::TypeInfo* tableType = engine::TypeRegistry::Find(className);
    const engine::TypeInfo* tableBase = engine::TypeRegistry::Of<ITable>();
    // Returning here also passes over the child sheets of a book, because the recursion stands at
    // the end.
    if (!tableType || !tableType->CanCreate() || !tableType->IsA(*tableBase)) return;
    engine::Log::Warning(kRegisterLogSource, "載入:" + className);
    std::shared_ptr<void> made = tableType->Create();
    // This pointer shares ownership with made but points at the ITable part, whose address may
    // differ from the object's own.
    std::shared_ptr<ITable> table(made, static_cast<ITable*>(tableType->Upcast(made.get(), *tableBase)));

    const std::string key = parentSheet ? parentSheet->ClassName + sheet.ClassName : sheet.ClassName;
    if (existsOverride) _forms.erase(key);
    if (!_forms.emplace(key, table).second)
        throw std::invalid_argument("An item with the same key has already been added. Key: " + key);

    if (!sheet.Rows.empty()) {
        // Without a usable row class the table stays registered, but with no rows.
        const engine::TypeInfo* rowType = engine::TypeRegistry::Find(className + "+Row");
        const engine::TypeInfo* rowBase = engine::TypeRegistry::Of<ITableRow>();
        if (rowType && rowType->CanCreate() && rowType->IsA(*rowBase)) {
            {
                // A sheet that fails half-way is not left registered.
                engine::ScopeFail unregister([&] { _forms.erase(key); });
                for (const Json& node : sheet.Rows) {
                    // The mapper reads an id it cannot hold (1e10, 1.5, "x") as 0; that is a
                    // broken row, not row 0.
                    const Json id = node["Id"];
                    if (!id.ExactIntValue())
                        throw std::invalid_argument(key + ": a row's Id " + id.ToString() + " is no 32-bit integer");
                    std::shared_ptr<void> object = rowType->Create();
                    // Filled under its concrete type before AddRow, so the table receives the row
                    // with its Id set.
                    JsonMapper::FillRecord(engine::TypedObject{object.get(), rowType}, node);
                    table->AddRow(std::shared_ptr<ITableRow>(
                        object, static_cast<ITableRow*>(rowType->Upcast(object.get(), *rowBase))));
                }
            }
        }
    }
    // Only a book has child sheets. Their keys are made from the ClassName values, not from
    // sheetKey.
    if (auto* book = dynamic_cast<const BookClient*>(&sheet))
        for (const auto& [sheetKey, child] : book->Sheets) AddSheet(*child, ns, suffix, existsOverride, book);
}

// Callers that still hold a table's shared_ptr keep that table; progress listeners stay
// subscribed.
void TableManager::Reset() {
    _isLoaded = false;
    _forms.clear();
}

void TableManager::UpdateProgress(float progress) {
    if (!_onLoadingProgress.Empty()) _onLoadingProgress.Invoke(progress);
}

ENGINE_TYPE(Common::Settings::TablesV3::ITable, "Common.Settings.TablesV3.ITable") {}
