#pragma once

#include "core/routine/IEnumeratorV2.h"
#include "data/tables/BookClient.h"
#include "data/tables/GameSettings.h"
#include "data/tables/TableBase.h"
#include "engine/reflect/Delegate.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

// The registry of downloaded data tables: a book under its key ("#adv"), each of its sheets under
// the book key followed by the sheet key ("#adv#advList"). Main thread only.
class TableManager {
public:
    using ITable = Common::Settings::TablesV3::ITable;

    // The log source of the line each registered table writes ("載入:" and its class name).
    static constexpr const char* kRegisterLogSource = "TableManager.Register";

    // Loads every table of GameSettings::Instance() in batches of TableConfig's RequestCount.
    // Progress goes 0, done/total after each full batch, then 1. IsLoaded ends true only when
    // every table loaded; otherwise onFail is called once, after the last batch.
    static std::shared_ptr<IEnumeratorV2> LoadTables(std::function<void()> onFail);

    // Throws std::out_of_range for a key that is not registered.
    static std::shared_ptr<ITable> GetTable(const std::string& name);
    // The key is "#form#sheet", or "#form" when both names are the same; "#" is added to a name
    // that lacks it. Fails for an empty name.
    // GetTable seen as its table class; throws std::bad_cast for a table of another class.
    template <class T>
    static std::shared_ptr<T> GetTableAs(const std::string& name) {
        auto table = std::dynamic_pointer_cast<T>(GetTable(name));
        if (!table) throw std::bad_cast();
        return table;
    }
    static bool TryGetTable(std::string_view formName, std::string_view sheetName, std::shared_ptr<ITable>& table);
    static bool ContainsTable(const std::string& name) { return _forms.count(name) != 0; }
    static bool RemoveTable(const std::string& name) { return _forms.erase(name) != 0; }
    static int32_t Count() { return static_cast<int32_t>(_forms.size()); }
    static bool IsLoaded() { return _isLoaded; }

    // Registers a book from its JSON text with the configured namespace and suffix (a missing
    // text does nothing). Throws for text that is not JSON, a row id repeated within a sheet, or a
    // key that exists already without existsOverride.
    static void AddTable(const std::optional<std::string>& rawJson, bool existsOverride);
    static void AddTable(const std::optional<std::string>& rawJson, const std::string& nameSpace,
                         const std::string& suffix, bool existsOverride);
    // Registers one book (and its sheets) or one sheet of parentSheet. A class the program does
    // not have is skipped silently.
    static void AddSheet(const BookClientSheet& sheet, const std::string& ns, const std::string& suffix,
                         bool existsOverride, const BookClientSheet* parentSheet);

    static void Reset();
    static void UpdateProgress(float progress);
    static engine::MulticastDelegate<void(float)>& OnLoadingProgress() { return _onLoadingProgress; }

protected:
    static engine::Coroutine LoadTablesRoutine(std::function<void()> onFail);
    static engine::Coroutine LoadTableBundle(std::string name, TableV3Settings settings,
                                             std::function<void(bool)> result);

private:
    static inline std::unordered_map<std::string, std::shared_ptr<ITable>> _forms;
    static inline bool _isLoaded = false;
    static inline engine::MulticastDelegate<void(float)> _onLoadingProgress;
};
