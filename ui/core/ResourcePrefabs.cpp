#include "ui/core/ResourcePrefabs.h"

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/runtime/Log.h"

#include <exception>
#include <map>
#include <string>

namespace {

// Keyed by the resources folder too: tests move it.
struct Kept {
    std::shared_ptr<engine::GameObject> prefab;
    engine::Ref<engine::GameObject> live;  // an engine reset destroys templates too
};

// Never destroyed: templates must not outlive the engine's object table at exit.
std::map<std::string, Kept>& Cache() {
    static auto* cache = new std::map<std::string, Kept>();
    return *cache;
}

}  // namespace

std::shared_ptr<engine::GameObject> ResourcePrefabs::Load(std::string_view path) {
    std::string key = (engine::Resources::Root() / std::string(path)).string();
    if (auto it = Cache().find(key); it != Cache().end() && it->second.live) return it->second.prefab;
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return nullptr;
    try {
        std::shared_ptr<engine::GameObject> prefab = engine::PrefabFile::Load(*text, std::string(path));
        Cache()[key] = Kept{prefab, engine::Ref<engine::GameObject>(prefab.get())};
        return prefab;
    } catch (const std::exception& e) {
        engine::Log::Error("ResourcePrefabs", e.what());
        return nullptr;
    }
}

void ResourcePrefabs::Clear() { Cache().clear(); }
