#include "data/bundles/LobbyAssetBundleManager.h"

#include "core/DebugEx.h"
#include "data/CSSettingsV3.h"
#include "data/assets/DataTransfer.h"
#include "data/bundles/GameConfigFile.h"
#include "data/tables/LoaderManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/WWWExtension.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

engine::Coroutine LoadStorageJson(std::string fileName, std::shared_ptr<std::optional<Json>> json) {
    auto load = std::make_shared<DataLoadRequest>();
    load->FileName = std::move(fileName);
    load->Ver = -1;
    if (DataLoader::AddLoadRequest) co_yield DataLoader::AddLoadRequest(load);
    const engine::DownloadHandler* download = load->Data ? load->Data->download() : nullptr;
    if (!download) co_return;
    try {
        *json = WWWExtension::ExGetJson(*download);
    } catch (const Json::CastError& error) {
        DebugEx::LogWarning(load->FileName, " is no JSON: ", error.what());
    }
}

LobbyAssetBundleManager* LobbyAssetBundleManager::Instance() {
    static engine::Ref<LobbyAssetBundleManager> instance;
    if (!instance) {
        engine::GameObject* holder = engine::GameObject::Create("BingoLobbyAssetBundleManager");
        engine::Object::DontDestroyOnLoad(holder);
        instance = holder->AddComponent<LobbyAssetBundleManager>();
    }
    return instance.Get();
}

engine::Coroutine LobbyAssetBundleManager::Initialize(std::function<void()> onFail) {
    InitializeManager();
    co_yield LoadSetting(std::move(onFail));
}

std::string LobbyAssetBundleManager::ConfigPath() {
    return "StreamingAssets/AssetBundles/" + std::string("Android") + "/config.json" +
           "?v=" + std::to_string(LoaderManager::NowSeconds());
}

namespace {

// A CRC given as a number, or as a text that reads as one; 0 otherwise.
uint32_t ManifestCrc(const Json& value) {
    if (value == nullptr || value.IsObject() || value.IsArray()) return 0;
    std::optional<int64_t> crc;
    if (value.ForceNumber()) {
        crc = value.ExactLongValue();
    } else if (std::optional<std::string> text = GameConfigFile::quotedText(value)) {
        int64_t number = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), number);
        if (error == std::errc() && end == text->data() + text->size()) crc = number;
    }
    return crc && *crc >= 0 && *crc <= std::numeric_limits<uint32_t>::max() ? static_cast<uint32_t>(*crc) : 0;
}

}  // namespace

bool LobbyAssetBundleManager::ReadManifest(const Json& manifest, std::map<std::string, AssetBundleDate>& table) {
    if (manifest == nullptr || !manifest.IsObject() || manifest.IsArray() || !manifest.ContainsKey("AssetBundles"))
        return false;
    const Json entries = manifest["AssetBundles"];
    if (entries == nullptr || (!entries.IsObject() && !entries.IsArray())) return false;
    std::vector<std::pair<std::string, AssetBundleDate>> read;
    for (const JsonEntry& item : entries) {
        const Json& entry = item.value;
        if (entry == nullptr || !entry.IsObject() || entry.IsArray()) return false;
        const std::optional<std::string> name = GameConfigFile::quotedText(entry["Name"]);
        const std::optional<std::string> hash = GameConfigFile::quotedText(entry["Hash"]);
        if (!name || !hash || !engine::Hash128::Parse(*hash)) return false;
        read.emplace_back(*name, AssetBundleDate(*hash, ManifestCrc(entry["CRC"])));
    }
    for (auto& [name, date] : read) table.insert_or_assign(name, date);  // a later entry of a name wins
    return true;
}

bool LobbyAssetBundleManager::ReadManifest(const std::string& text, std::map<std::string, AssetBundleDate>& table) {
    try {
        return ReadManifest(Json::Parse(std::optional<std::string_view>(text)), table);
    } catch (const Json::CastError&) {
        return false;
    }
}

engine::Coroutine LobbyAssetBundleManager::LoadSetting(std::function<void()> onFail) {
    auto json = std::make_shared<std::optional<Json>>();
    co_yield LoadStorageJson(ConfigPath(), json);
    isLoaded_ = *json && ReadManifest(**json, AssetBundleDatas);
    if (!isLoaded_ && onFail) onFail();
    DebugEx::Log("[BingoLobbyAssetBundleManager]:Load Config,IsComplete:", isLoaded_);
}

void LobbyAssetBundleManager::DownloadFail(const AssetBundleRequestBase&) {
    if (forceLogout) forceLogout(getString ? getString(1003) : std::string());
}

void LobbyAssetBundleManager::ShowMask(bool show) {
    if (setResourceLoadingMask) setResourceLoadingMask(show);
}

ENGINE_TYPE(LobbyAssetBundleManager, "LobbyAssetBundleManager") { type.Base<engine::Behaviour>(); }

void LobbyAssetBundleManager::BindStrings() {
    getString = [](int32_t id) {
        // Asked before the books load, or for an id the book lacks: empty text.
        if (!TableManager::ContainsTable("#string")) return std::string();
        const auto* row = CSSettingsV3::String()->Item(id);
        return row ? row->Msg() : std::string();
    };
}
