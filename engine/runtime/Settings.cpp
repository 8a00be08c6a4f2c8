#include "engine/runtime/Settings.h"

#include "engine/runtime/BuildPaths.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <fstream>
#include <map>
#include <stdexcept>

namespace engine {

namespace {
engine::Mutex gMutex;
std::map<std::string, Settings::Document, std::less<>> gCache GUARDED_BY(gMutex);
std::filesystem::path gDirectory GUARDED_BY(gMutex);
// File name to member name to value.
std::map<std::string, std::map<std::string, nlohmann::json>, std::less<>> gOverrides GUARDED_BY(gMutex);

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
    std::filesystem::path path = Directory() / (std::string(name) + ".json");
    engine::MutexLock lock(gMutex);
    if (auto it = gCache.find(name); it != gCache.end()) return it->second;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("settings file not found: " + path.string());
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        throw std::runtime_error("settings file is not a JSON object: " + path.string());
    }
    ApplyOverridesLocked(name, doc);
    return gCache.emplace(std::string(name), std::make_shared<const nlohmann::json>(std::move(doc))).first->second;
}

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
