/*
 * Downloads the game-settings list, maps its JSON to table versions and load types, and keeps the
 * result as one shared instance. Load clears the old instance and returns the routine; the routine
 * awaits the download, parses it with FromJson and publishes it through SetInstance. Since
 * publishing comes last, a failed download or a bad list leaves no instance behind.
 */
#include "data/tables/GameSettings.h"

#include "core/DebugEx.h"
#include "engine/runtime/Log.h"
#include "net/WWWExtension.h"
#include "net/json/JsonMapper.h"

#include <exception>
#include <stdexcept>

namespace {

// Takes the number or the name, so "1" and "CacheOrDownload" give the same type; matching is
// case-sensitive, and one unknown value rejects the entire list.
LoadType ParseLoadType(const Json& node) {
    const std::string text = JsonMapper::EnumText(node);
    if (text == "0" || text == "Download") return LoadType::Download;
    if (text == "1" || text == "CacheOrDownload") return LoadType::CacheOrDownload;
    throw std::invalid_argument("unknown LoadType " + text);
}

}  // namespace

std::shared_ptr<GameSettings> GameSettings::FromJson(std::string_view text) { return FromJson(Json::Parse(text)); }

std::shared_ptr<GameSettings> GameSettings::FromJson(const Json& root) {
    // An array is refused before HasNoValue is consulted; a root that HasNoValue accepts goes on,
    // and without an object under Tables the result has no tables.
    if (root.IsArray() || (!root.IsObject() && !JsonMapper::HasNoValue(root)))
        throw std::invalid_argument("the game-settings list is not a JSON object");
    auto settings = std::make_shared<GameSettings>();
    settings->Preload = root["Preload"];
    const Json tables = root["Tables"];
    if (tables.IsObject()) {
        for (const JsonEntry& entry : tables) {
            TableV3Settings table;
            table.Version = entry.value["Version"].IntValue();
            table.LoadType = ParseLoadType(entry.value["LoadType"]);
            settings->Tables.Set(entry.key, table);
        }
    }
    return settings;
}

void GameSettings::SetInstance(std::shared_ptr<GameSettings> settings) {
    _instance = std::move(settings);
    _isLoaded = _instance != nullptr;
}

void GameSettings::Reset() {
    _isLoaded = false;
    _instance = nullptr;
}

engine::Coroutine GameSettings::Load(std::string name, std::function<void()> onFail) {
    // Done here and not inside the routine, so IsLoaded() is already false when the caller gets
    // the coroutine.
    Reset();
    return LoadRoutine(std::move(name), std::move(onFail));
}

engine::Coroutine GameSettings::LoadRoutine(std::string name, std::function<void()> onFail) {
    DebugEx::Log("載入" + name);
    auto request = std::make_shared<LoadRequest>(LoadType::Download, name, -1);
    co_yield LoaderManager::AddLoadRequest(request);
    if (const engine::DownloadHandler* download = request->Data ? request->Data->download() : nullptr) {
        // A list that does not read fails the load like a missing one.
        try {
            SetInstance(FromJson(WWWExtension::ExGetJson(*download)));
        } catch (const std::exception& error) {
            engine::Log::Error("GameSettings", name + ": " + error.what());
        }
    }
    if (!_isLoaded && onFail) onFail();
}
