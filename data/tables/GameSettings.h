#pragma once

#include "data/tables/LoaderManager.h"
#include "engine/loop/Coroutine.h"
#include "engine/runtime/OrderedMap.h"
#include "net/json/Json.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct TableV3Settings {
    int32_t Version = 0;
    ::LoadType LoadType = ::LoadType::Download;  // not consulted by the table loader
};

// The game-settings list: every table with its version, in list order.
class GameSettings {
public:
    Json Preload;  // kept, not read
    engine::OrderedMap<std::string, TableV3Settings> Tables;

    static bool IsLoaded() { return _isLoaded; }
    static const std::shared_ptr<GameSettings>& Instance() { return _instance; }

    // Resets, then gives the routine that downloads the list (unversioned, so "?v=" carries the
    // time) and maps it; onFail is called once when the list cannot be had or read.
    static engine::Coroutine Load(std::string name, std::function<void()> onFail);
    static void Reset();

    // From the list's JSON text; throws for text that is not a JSON object or an unknown load type.
    static std::shared_ptr<GameSettings> FromJson(std::string_view text);
    static std::shared_ptr<GameSettings> FromJson(const Json& root);
    static void SetInstance(std::shared_ptr<GameSettings> settings);

private:
    static engine::Coroutine LoadRoutine(std::string name, std::function<void()> onFail);
    static inline bool _isLoaded = false;
    static inline std::shared_ptr<GameSettings> _instance;
};
