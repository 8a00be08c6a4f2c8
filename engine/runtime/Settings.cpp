/*
 * Loads JSON settings files on demand and keeps one parsed, immutable copy per name for all
 * threads. Get is the only reader of files: it parses, lays the overrides on top and caches the
 * result, and Value goes through it for single members. The cache, the folder and the overrides
 * share one mutex. SetDirectory, SetOverride and Reload only drop cached entries, so their effect
 * shows at the next Get, while documents already handed out stay unchanged.
 */
#include "engine/runtime/Settings.h"

#include "engine/runtime/BuildPaths.h"
#include "engine/runtime/CheckedJson.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string_view>

namespace engine {

namespace {
engine::Mutex gMutex;
std::map<std::string, Settings::Document, std::less<>> gCache GUARDED_BY(gMutex);
std::filesystem::path gDirectory GUARDED_BY(gMutex);
// File name to member name to value.
std::map<std::string, std::map<std::string, nlohmann::json>, std::less<>> gOverrides GUARDED_BY(gMutex);

// Replaces or adds top-level members only; an object given as a value replaces the file's whole
// member instead of merging into it. `doc` must already be a JSON object, since indexing an array
// or a number by key throws.
void ApplyOverridesLocked(std::string_view name, nlohmann::json& doc) REQUIRES(gMutex) {
    auto it = gOverrides.find(name);
    if (it == gOverrides.end()) return;
    for (const auto& [key, value] : it->second) doc[key] = value;
}
}  // namespace

std::filesystem::path Settings::ContentDir() { return BuildPaths::Content(); }

std::filesystem::path Settings::Directory() {
    {
        engine::MutexLock lock(gMutex);
        if (!gDirectory.empty()) return gDirectory;
    }
    return ContentDir() / "settings";
}

void Settings::SetDirectory(std::filesystem::path directory) {
    engine::MutexLock lock(gMutex);
    gDirectory = std::move(directory);
    gCache.clear();
}

Settings::Document Settings::Get(std::string_view name) {
    // Built before the lock below because Directory() takes gMutex itself, and the mutex is not
    // recursive.
    std::filesystem::path path = Directory() / (std::string(name) + ".json");
    engine::MutexLock lock(gMutex);
    if (auto it = gCache.find(name); it != gCache.end()) return it->second;
    std::ifstream in(path);
    // A failure leaves nothing in the cache, so the next call tries the file again.
    if (!in) throw std::runtime_error("settings file not found: " + path.string());
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(in);
    } catch (const nlohmann::json::parse_error& error) {
        // The parser's text names the line and column: "[json.exception.parse_error.101] parse
        // error at line 1, column 3: syntax error ...".
        const std::string_view what = error.what();
        constexpr std::string_view at = "parse error at ";
        const size_t place = what.find(at);
        throw std::runtime_error(path.string() + ": " +
                                 std::string(place == std::string_view::npos ? what : what.substr(place + at.size())));
    }
    if (!doc.is_object()) throw std::runtime_error("settings file is not a JSON object: " + path.string());
    ApplyOverridesLocked(name, doc);
    return gCache.emplace(std::string(name), std::make_shared<const nlohmann::json>(std::move(doc))).first->second;
}

template <class T>
T Settings::Value(std::string_view name, std::string_view key, T fallback) {
    // Holding the document keeps `it` valid even if another thread reloads meanwhile. The fallback
    // covers an absent member only: a missing file still throws from Get.
    const Document doc = Get(name);
    auto it = doc->find(std::string(key));
    if (it == doc->end()) return fallback;
    try {
        return checkedjson::Read<T>(*it);
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error("settings " + std::string(name) + ".json: \"" + std::string(key) +
                                 "\": " + error.what());
    }
}

// The template's body is visible only here, so a T without a line in this list fails to link.
template bool Settings::Value(std::string_view, std::string_view, bool);
template int8_t Settings::Value(std::string_view, std::string_view, int8_t);
template uint8_t Settings::Value(std::string_view, std::string_view, uint8_t);
template int16_t Settings::Value(std::string_view, std::string_view, int16_t);
template uint16_t Settings::Value(std::string_view, std::string_view, uint16_t);
template int32_t Settings::Value(std::string_view, std::string_view, int32_t);
template uint32_t Settings::Value(std::string_view, std::string_view, uint32_t);
template int64_t Settings::Value(std::string_view, std::string_view, int64_t);
template uint64_t Settings::Value(std::string_view, std::string_view, uint64_t);
template float Settings::Value(std::string_view, std::string_view, float);
template double Settings::Value(std::string_view, std::string_view, double);
template std::string Settings::Value(std::string_view, std::string_view, std::string);
template std::vector<double> Settings::Value(std::string_view, std::string_view, std::vector<double>);
template std::vector<int32_t> Settings::Value(std::string_view, std::string_view, std::vector<int32_t>);

void Settings::SetOverride(std::string_view name, std::string_view key, std::optional<nlohmann::json> value) {
    engine::MutexLock lock(gMutex);
    if (value) {
        gOverrides[std::string(name)][std::string(key)] = std::move(*value);
    } else if (auto it = gOverrides.find(name); it != gOverrides.end()) {
        it->second.erase(std::string(key));
    }
    // Cached files are read again, with the overrides as they now stand.
    if (auto it = gCache.find(name); it != gCache.end()) gCache.erase(it);
}

void Settings::Reload() {
    engine::MutexLock lock(gMutex);
    gCache.clear();
}

}  // namespace engine
