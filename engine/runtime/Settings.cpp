#include "engine/runtime/Settings.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>

namespace engine {

namespace {
std::mutex gMutex;
std::map<std::string, nlohmann::json, std::less<>> gCache;
}  // namespace

std::filesystem::path Settings::ContentDir() {
    if (const char* dir = std::getenv("CASINO_CONTENT_DIR"); dir && *dir) return dir;
    return CASINO_CONTENT_DIR;
}

const nlohmann::json& Settings::Get(std::string_view name) {
    std::lock_guard lock(gMutex);
    if (auto it = gCache.find(name); it != gCache.end()) return it->second;
    std::filesystem::path path = ContentDir() / "settings" / (std::string(name) + ".json");
    std::ifstream in(path);
    if (!in) throw std::runtime_error("settings file not found: " + path.string());
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        throw std::runtime_error("settings file is not a JSON object: " + path.string());
    }
    return gCache.emplace(std::string(name), std::move(doc)).first->second;
}

void Settings::Reload() {
    std::lock_guard lock(gMutex);
    gCache.clear();
}

}  // namespace engine
