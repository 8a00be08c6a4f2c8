#include "data/bundles/LobbyAssetBundleManager.h"

#include "core/DebugEx.h"
#include "data/CSSettingsV3.h"
#include "data/assets/DataTransfer.h"
#include "data/tables/LoaderManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"

#include <nlohmann/json.hpp>

engine::Coroutine LoadStorageText(std::string fileName, std::shared_ptr<std::optional<std::string>> text) {
    auto load = std::make_shared<DataLoadRequest>();
    load->FileName = std::move(fileName);
    load->Ver = -1;
    if (DataLoader::AddLoadRequest) co_yield DataLoader::AddLoadRequest(load);
    if (load->Data) *text = load->Data->text();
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
uint32_t CrcOf(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return value.get<uint32_t>();
    if (value.is_string()) {
        try {
            return static_cast<uint32_t>(std::stoul(value.get<std::string>()));
        } catch (const std::exception&) {
        }
    }
    return 0;
}

}  // namespace

bool LobbyAssetBundleManager::ReadManifest(const std::string& text, std::map<std::string, AssetBundleDate>& table) {
    const nlohmann::json manifest = nlohmann::json::parse(text, nullptr, false);
    if (!manifest.is_object() || !manifest.contains("AssetBundles")) return false;
    const nlohmann::json& entries = manifest["AssetBundles"];
    if (!entries.is_array() && !entries.is_object()) return false;
    std::vector<std::pair<std::string, AssetBundleDate>> read;
    for (const nlohmann::json& entry : entries) {
        if (!entry.is_object() || !entry.contains("Name") || !entry["Name"].is_string() || !entry.contains("Hash") ||
            !entry["Hash"].is_string() || !engine::Hash128::Parse(entry["Hash"].get<std::string>()))
            return false;
        read.emplace_back(
            entry["Name"].get<std::string>(),
            AssetBundleDate(entry["Hash"].get<std::string>(), entry.contains("CRC") ? CrcOf(entry["CRC"]) : 0));
    }
    for (auto& [name, date] : read) table.insert_or_assign(name, date);  // a later entry of a name wins
    return true;
}

engine::Coroutine LobbyAssetBundleManager::LoadSetting(std::function<void()> onFail) {
    auto text = std::make_shared<std::optional<std::string>>();
    co_yield LoadStorageText(ConfigPath(), text);
    isLoaded_ = *text && ReadManifest(**text, AssetBundleDatas);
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
