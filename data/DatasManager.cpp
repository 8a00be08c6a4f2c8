#include "data/DatasManager.h"

#include "core/DebugEx.h"
#include "core/audio/AudioDataHooks.h"
#include "core/extensions/StringExtension.h"
#include "core/routine/CoroutineV2.h"
#include "engine/assets/Resources.h"

#include <utility>

namespace {

// Frees a bundle's in-flight path or read slot however the download routine ends: at its end,
// by an exception, or when it is stopped.
class SlotGuard {
public:
    explicit SlotGuard(std::function<void()> release) : release_(std::move(release)) {}
    ~SlotGuard() { Release(); }
    SlotGuard(const SlotGuard&) = delete;
    SlotGuard& operator=(const SlotGuard&) = delete;
    void Release() {
        if (auto release = std::exchange(release_, nullptr)) release();
    }

private:
    std::function<void()> release_;
};

std::string LoadLine(const char* phase, bool cacheOrDownload, const std::string& path, int32_t ver) {
    return std::string(phase) + "[" + (cacheOrDownload ? "CacheOrDownload" : "Download") + "] Load [" + path +
           "] Ver [" + std::to_string(ver) + "]";
}

engine::Any TextResource(const std::string& path) {
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return {};
    return engine::Any(std::make_shared<engine::TextAsset>(path, std::vector<uint8_t>(text->begin(), text->end())));
}

}  // namespace

void DatasManager::Initialize() {
    _datasStorage = std::make_shared<DatasStorage>();
    _loadingPathQueue.clear();
    _loadingBundleCount = 0;
}

const std::shared_ptr<DatasStorage>& DatasManager::dataStorage() {
    if (!_datasStorage) _datasStorage = std::make_shared<DatasStorage>();
    return _datasStorage;
}

void DatasManager::FindLocal(BaseDataRequest& request, const std::string& key, DatasStorage& store) {
    engine::Any data = store.Load(key, request.Ver());
    if (!data.HasValue() && request.Ver() <= 1) data = builtinResource ? builtinResource(key) : TextResource(key);
    if (data.HasValue()) request.SetItem(key, std::move(data));
}

engine::Coroutine DatasManager::Load(std::shared_ptr<BaseDataRequest> request, std::shared_ptr<DatasStorage> store,
                                     std::function<void()> completeByLoadCache,
                                     std::function<void()> completeByLoadWeb) {
    if (!request) co_return;
    if (!store) store = dataStorage();
    FindLocal(*request, request->ResPath(), *store);
    if (request->Count() == 0) {
        co_yield CoroutineV2::StartCoroutine(LoadWebDataV2(request, store));
        if (completeByLoadWeb) completeByLoadWeb();
    } else if (completeByLoadCache) {
        completeByLoadCache();
    }
}

engine::Coroutine DatasManager::Load(std::shared_ptr<BundleDataRequest> request,
                                     std::function<void()> completeByLoadCache,
                                     std::function<void()> completeByLoadBundle) {
    return Load(std::move(request), dataStorage(), std::move(completeByLoadCache), std::move(completeByLoadBundle));
}

engine::Coroutine DatasManager::Load(std::shared_ptr<BundleDataRequest> request, std::shared_ptr<DatasStorage> store,
                                     std::function<void()> completeByLoadCache,
                                     std::function<void()> completeByLoadBundle) {
    if (!request || request->ObjectKeys().empty()) co_return;
    if (!store) store = dataStorage();
    for (size_t i = 0; i < request->ObjectKeys().size(); ++i) FindLocal(*request, request->ResPaths(i), *store);
    if (request->Count() != request->ObjectKeys().size()) {
        co_yield CoroutineV2::StartCoroutine(LoadBundleDataV2(request, store));
        if (completeByLoadBundle) completeByLoadBundle();
    } else if (completeByLoadCache) {
        completeByLoadCache();
    }
}

engine::Coroutine DatasManager::Preload(std::shared_ptr<BaseDataRequest> request) {
    return Load(std::move(request), dataStorage(), nullptr, nullptr);
}
engine::Coroutine DatasManager::Preload(std::shared_ptr<BaseDataRequest> request, std::shared_ptr<DatasStorage> store) {
    return Load(std::move(request), std::move(store), nullptr, nullptr);
}
engine::Coroutine DatasManager::Preload(std::shared_ptr<BundleDataRequest> request) {
    return Load(std::move(request), dataStorage(), nullptr, nullptr);
}
engine::Coroutine DatasManager::Preload(std::shared_ptr<BundleDataRequest> request,
                                        std::shared_ptr<DatasStorage> store) {
    return Load(std::move(request), std::move(store), nullptr, nullptr);
}

engine::Coroutine DatasManager::LoadBundleDataV2(std::shared_ptr<BundleDataRequest> request,
                                                 std::shared_ptr<DatasStorage> store) {
    if (request->ObjectKeys().empty()) co_return;
    const std::string path = request->DownloadPath();
    auto busy = [path] {
        return _loadingPathQueue.contains(path) || _loadingPathQueue.size() > static_cast<size_t>(MAX_DOWNLOAD_COUNT);
    };
    while (busy()) co_yield nullptr;

    // A request that waited for another download of this bundle takes its stored objects.
    size_t stored = 0;
    for (; stored < request->ObjectKeys().size(); ++stored) {
        engine::Any data = store->Load(request->ResPaths(stored), request->Ver());
        if (!data.HasValue()) break;
        request->SetItem(request->ResPaths(stored), std::move(data));
    }
    if (stored == request->ObjectKeys().size()) co_return;

    _loadingPathQueue[path] = true;
    SlotGuard pathSlot([path] { _loadingPathQueue.erase(path); });
    auto load = std::make_shared<DataLoadRequest>();
    load->cacheOrDownload = true;
    load->FileName = path;
    load->Ver = request->Ver();
    DebugEx::Log(LoadLine("Start", true, path, load->Ver));
    if (DataLoader::AddLoadRequest) co_yield DataLoader::AddLoadRequest(load);
    DebugEx::Log(LoadLine("Finish", true, path, load->Ver));
    if (!load->Data) {
        DebugEx::LogWarning("下載Bundle [", path, "] 發生錯誤");
        co_return;
    }

    while (_loadingBundleCount > MAX_BUNDLE_LOAD_COUNT) co_yield nullptr;
    ++_loadingBundleCount;
    SlotGuard readSlot([] { --_loadingBundleCount; });
    engine::Any data = request->GetData(load->Data.get());
    const auto* bundle = data.TryAs<std::shared_ptr<engine::AssetBundle>>();
    if (!bundle || !*bundle) {
        DebugEx::LogWarning("讀取Bundle [", path, "] 發生錯誤");
        co_return;
    }
    co_yield CoroutineV2::StartCoroutine(request->HandleBundleData(*bundle));
    (*bundle)->Unload(false);
    pathSlot.Release();
    readSlot.Release();

    if (request->storageType == StorageType::Not) co_return;
    for (size_t i = 0; i < request->ObjectKeys().size(); ++i) {
        engine::Any object = request->Item(request->ResPaths(i));
        if (object.HasValue()) store->Add(request->ResPaths(i), object, request->Ver(), request->storageType);
    }
}

engine::Coroutine DatasManager::LoadWebDataV2(std::shared_ptr<BaseDataRequest> request,
                                              std::shared_ptr<DatasStorage> store) {
    auto load = std::make_shared<DataLoadRequest>();
    load->FileName = request->DownloadPath();
    load->Ver = request->Ver();
    DebugEx::Log(LoadLine("Start", false, load->FileName, load->Ver));
    if (DataLoader::AddLoadRequest) co_yield DataLoader::AddLoadRequest(load);
    engine::Any data = request->GetData(load->Data.get());
    if (!data.HasValue()) {
        DebugEx::LogWarning(LoadLine("Finish(Warning)", false, load->FileName, load->Ver));
        co_return;
    }
    DebugEx::Log(LoadLine("Finish", false, load->FileName, load->Ver));
    request->AddData(request->ResPath(), data);
    store->Add(request->ResPath(), data, request->Ver(), request->storageType);
}

engine::Any DatasManager::GetFromDataStorage(const std::string& key, int32_t ver) {
    return dataStorage()->Load(key, ver);
}

void DatasManager::AddToDataStorage(const std::string& key, const engine::Any& data, int32_t ver, StorageType type) {
    dataStorage()->Add(key, data, ver, type);
}

void DatasManager::RemoveStorage(const std::string& key) { dataStorage()->Remove(key); }

// Objects nobody else holds are released with their last reference; nothing more to unload.
void DatasManager::ClearWeak() { dataStorage()->Clear(StorageType::WeakSave); }

void DatasManager::ClearAll() { dataStorage()->ClearAll(); }

void DatasManager::PrintStorage() { dataStorage()->Print(); }

std::string DatasManager::Bundle2Res(const std::string& bundleName, const std::string& objectKey) {
    return StringExtension::ExRemoveExtension(bundleName) + "/" + StringExtension::ExRemoveExtension(objectKey);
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
