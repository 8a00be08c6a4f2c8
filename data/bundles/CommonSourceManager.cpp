#include "data/bundles/CommonSourceManager.h"

#include "core/extensions/StringExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/bundles/BundleDownload.h"
#include "data/bundles/GameObjectAssetBundleRequest.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/bundles/VariantsBundleTempData.h"
#include "data/models/CSGameConfig.h"
#include "engine/loop/Engine.h"

namespace {

std::shared_ptr<GameObjectAssetBundleRequest> ThemeRequest(const std::string& root, const std::string& path,
                                                           const std::string& asset, std::function<void()> onFail) {
    auto request = std::make_shared<GameObjectAssetBundleRequest>(root, path, asset);
    request->IsShowMask = false;
    request->LoadFail = std::move(onFail);
    return request;
}

// An engine reset (tests) unloads every bundle and destroys every object; the art loaded from them
// goes with it, so nothing copies a released template.
[[maybe_unused]] const bool kResetsWithEngine = [] {
    engine::Engine::AddModule({"CommonSourceManager", engine::FramePhase::Input, nullptr,
                               [] { *CommonSourceManager::Instance() = CommonSourceManager(); }});
    return true;
}();

std::vector<int32_t> Ids(const std::vector<std::string>& keys) {
    std::vector<int32_t> ids;
    for (const std::string& key : keys) ids.push_back(std::stoi(key));
    return ids;
}

}  // namespace

void CommonSourceManager::BindBooks() {
    tables.avatarCount = [] { return CSSettingsV3::Avatar()->Count(); };
    tables.resourceKeys = [] { return Ids(CSSettingsV3::Resource()->ResourceKyes()); };
    tables.gameIds = [] { return Ids(CSSettingsV3::Game()->GameId()->GameKyes()); };
    tables.lobbyGameList = [] {
        const auto* row = CSSettingsV3::Game()->Layout()->Item(1);
        return row ? row->Data.ToString() : std::string("[]");
    };
    tables.lobbyTheme = [] { return Common::Data::CSGameConfig::LobbyTheme(); };
    tables.variantsBundleTempData = [] { return Common::Data::CSGameConfig::VariantsBundleTempData(); };
    tables.setVariantsBundleTempData = [](const std::string& record) {
        Common::Data::CSGameConfig::SetVariantsBundleTempData(record);
    };
}

std::string CommonSourceManager::Theme() {
    std::string theme = tables.lobbyTheme ? tables.lobbyTheme() : std::string();
    return StringExtension::ExIsNullOrEmpty(theme) ? std::string(NORMAL) : theme;
}

void CommonSourceManager::Initialize(std::function<void()> onFail) {
    GameSmallIcon = std::make_unique<GameSmallIconSetting>(tables.gameIds ? tables.gameIds() : std::vector<int32_t>{});
    GameIcon = std::make_unique<GameIconSetting>(tables.lobbyGameList ? tables.lobbyGameList() : std::string("[]"));
    AvatarIcon = std::make_unique<AvatarIconSetting>(tables.avatarCount ? tables.avatarCount() : 0);
    ResourceItems = std::make_unique<CommonResourceItemSetting>(tables.resourceKeys ? tables.resourceKeys()
                                                                                    : std::vector<int32_t>{});
    GameSmallIcon->LoadFailCallBack = onFail;
    GameIcon->LoadFailCallBack = onFail;
    AvatarIcon->LoadFailCallBack = onFail;
    ResourceItems->LoadFailCallBack = onFail;
}

std::vector<engine::Coroutine> CommonSourceManager::LoadCommonResourceItems() {
    std::vector<engine::Coroutine> routines;
    routines.push_back(GameSmallIcon->LoadBundle());
    routines.push_back(AvatarIcon->LoadBundle());
    routines.push_back(ResourceItems->LoadBundle());
    for (engine::Coroutine& icon : GameIcon->LoadBundles()) routines.push_back(std::move(icon));
    return routines;
}

engine::Coroutine CommonSourceManager::LoadCommonResourceTexture(std::function<void()> onFail) {
    co_yield LobbyAssetBundleManager::Instance()->LoadAssetBundle(
        ThemeRequest(PathSetting::Streaming(), "commonresource/commonresource", "commonresource", std::move(onFail)));
}

engine::Coroutine CommonSourceManager::LoadVariantsResource(std::function<void()> onFail) {
    const std::string theme = Theme();
    const std::string name = "variantscommonresource." + theme;
    const std::string root = theme == NORMAL ? PathSetting::Streaming() : PathSetting::Web();
    co_yield LobbyAssetBundleManager::Instance()->LoadAssetBundle(
        ThemeRequest(root, "variantscommonresource/" + name, name, std::move(onFail)));
}

engine::Coroutine CommonSourceManager::LoadLoginVariantsResource(std::function<void()> onFail) {
    const std::string theme = Theme();
    auto store = [](const VariantsBundleTempData& record) {
        if (tables.setVariantsBundleTempData) tables.setVariantsBundleTempData(record.ToJson());
    };
    if (theme == NORMAL) {
        store(VariantsBundleTempData{theme, "", ""});
        co_return;
    }
    if (LoginThemeRes) co_return;
    auto request =
        ThemeRequest(PathSetting::Web(), "variantscommonresource/login_" + theme, "login_" + theme, std::move(onFail));
    LobbyAssetBundleManager* manager = LobbyAssetBundleManager::Instance();
    store(VariantsBundleTempData{theme, request->AbsolutePath, manager->GetHash(request->RelativePath).ToString()});
    co_yield manager->LoadAssetBundle(request);
    // Left in the bundle cache for the next start's login screen.
    manager->UnLoadAssets(request->AbsolutePath);
    CoroutineV2::StartCoroutine(LoadLoginTheme());
}

engine::Coroutine CommonSourceManager::LoadLoginTheme() {
    if (LoginThemeRes || !tables.variantsBundleTempData) co_return;
    std::optional<VariantsBundleTempData> record = VariantsBundleTempData::FromJson(tables.variantsBundleTempData());
    if (!record || record->LobbyTheme == NORMAL) co_return;
    const engine::Hash128 hash = engine::Hash128::Parse(record->hash).value_or(engine::Hash128{});
    if (!BundleDownload::IsVersionCached(record->AbsolutePath, hash)) co_return;
    auto download = BundleDownload::Create(record->AbsolutePath, hash);
    download->Send();
    while (!download->isDone()) co_yield nullptr;
    LoginThemeRes = download->assetBundle();
    if (!LoginThemeRes) co_return;
    StyleBg = LoginThemeRes->LoadAsset<engine::Sprite>("BG_Loading");
    StyleLogo = LoginThemeRes->LoadAsset<engine::Sprite>("Icon_Logo");
    HallSound = LoginThemeRes->LoadAsset<engine::AudioClip>("gamehallbgm");
}
