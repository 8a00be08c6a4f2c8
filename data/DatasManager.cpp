#include "data/DatasManager.h"

#include "core/audio/AudioDataHooks.h"
#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <map>
#include <utility>

namespace {

constexpr const char* kLogSource = "DatasManager";

struct Stored {
    engine::Any data;
    StorageType type;
};

std::map<std::pair<std::string, int32_t>, Stored>& Storage() {
    static auto* storage = new std::map<std::pair<std::string, int32_t>, Stored>();
    return *storage;
}

// An object of a bundle by name, boxed with its own type; empty when the bundle has none.
engine::Any LoadObject(engine::AssetBundle& bundle, const std::string& name) {
    if (auto clip = bundle.LoadAsset<engine::AudioClip>(name)) return engine::Any(clip);
    if (auto text = bundle.LoadAsset<engine::TextAsset>(name)) return engine::Any(text);
    return {};
}

}  // namespace

engine::Any DatasManager::GetFromDataStorage(const std::string& key, int32_t ver) {
    auto it = Storage().find({key, ver});
    return it == Storage().end() ? engine::Any() : it->second.data;
}

void DatasManager::AddToDataStorage(const std::string& key, engine::Any data, int32_t ver, StorageType type) {
    if (type == StorageType::Not || !data.HasValue()) return;
    Storage()[{key, ver}] = Stored{std::move(data), type};
}

void DatasManager::ClearDataStorage() { Storage().clear(); }

engine::Coroutine DatasManager::Load(std::shared_ptr<BundleDataRequest> request, std::function<void()> completeByLoadCache,
                                     std::function<void()> completeByLoadBundle) {
    if (!request) co_return;
    const size_t count = request->ObjectKeys().size();
    size_t hits = 0;
    for (; hits < count; ++hits) {
        engine::Any stored = GetFromDataStorage(request->ResPaths(hits), request->Ver());
        if (!stored.HasValue()) break;
        request->SetItem(request->ResPaths(hits), std::move(stored));
    }
    if (count > 0 && hits == count) {
        if (completeByLoadCache) completeByLoadCache();
        co_return;
    }

    std::shared_ptr<engine::AssetBundle> bundle;
    if (bundleSource) {
        if (auto failure = engine::Contain([&] { bundle = bundleSource(request->key(), request->Ver()); }))
            engine::Log::Error(kLogSource, request->key() + ": " + *failure);
    }
    if (!bundle) {
        engine::Log::Warning(kLogSource, "no bundle " + request->key() + " version " + std::to_string(request->Ver()));
        co_return;
    }
    for (size_t i = 0; i < count; ++i) {
        const std::string resPath = request->ResPaths(i);
        if (request->Item(resPath).HasValue()) continue;
        engine::Any object = LoadObject(*bundle, request->ObjectKeys()[i]);
        if (!object.HasValue()) {
            engine::Log::Warning(kLogSource, request->key() + " has no object " + request->ObjectKeys()[i]);
            continue;
        }
        request->SetItem(resPath, object);
        AddToDataStorage(resPath, std::move(object), request->Ver(), request->storageType);
    }
    if (completeByLoadBundle) completeByLoadBundle();
}

void DatasManager::BindAudio() {
    using Drevon::AudioV2::AudioDataHooks;
    AudioDataHooks::GetFromDataStorage = [](const std::string& key, int32_t version) {
        return GetFromDataStorage(key, version);
    };
    AudioDataHooks::LoadBundle = [](const std::string& key, int32_t version, std::vector<std::string> objectKeys,
                                    std::shared_ptr<engine::Any> mainData) -> engine::Coroutine {
        auto request = std::make_shared<BundleDataRequest>(key, version, std::move(objectKeys));
        request->storageType = StorageType::Not;
        co_yield Load(request, nullptr, nullptr);
        *mainData = request->MainData();
    };
}
