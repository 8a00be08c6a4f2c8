/*
 * Fills the panel manager's empty hooks with the lobby's own answers about adverts, strings,
 * dialogs, packages and games. Install calls GameCommonManager::BindHooks first, then sets the
 * gate, the layout loader and unloader, and the data hooks. A hook that is already set is kept, so
 * a replacement must be in place before Install runs or be assigned over it afterwards. The
 * lambdas look up tables, player data and the app root when they are called, not when they are
 * installed, and each has an answer for the time before these exist.
 */
#include "app/lobby/LobbyPanels.h"

#include "app/CSMessage.h"
#include "app/GameCommonManager.h"
#include "app/MainControl.h"
#include "app/bridge/GameSingleLoaderBase.h"
#include "app/lobby/AdvPanelSetting.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/TableManager.h"
#include "data/UserData.h"
#include "data/models/LobbyData.h"
#include "data/models/ShopData.h"
#include "ui/core/PanelManager.h"
#include "ui/core/ResourcePrefabs.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// The advert book, when the tables hold the sheet.
const Common::Settings::TablesV3::AdvTable* Adverts(const char* sheet) {
    // The check is per sheet: a loaded advList says nothing about urlList. Each reader therefore
    // names the sheet it is about to use and must cope with null.
    return TableManager::ContainsTable(std::string("#adv#") + sheet) ? CSSettingsV3::Adv().get() : nullptr;
}

// The panel manager reads the advert book, the shop, the player and the app root through these.
void InstallDataHooks(PanelManagerHooks& hooks) {
    if (!hooks.hasAdvRow)
        hooks.hasAdvRow = [](int32_t id) {
            const auto* adverts = Adverts("advList");
            return adverts && adverts->AdvList()->Item(id) != nullptr;
        };
    if (!hooks.advSystemRow)
        hooks.advSystemRow = [](int32_t id) -> std::optional<AdvSystemRow> {
            const auto* adverts = Adverts("advsystemList");
            const auto* row = adverts ? adverts->AdvsystemList()->Item(id) : nullptr;
            // PopFlowManager's RowExists reads an empty result as "no such advert" and skips the
            // entry.
            if (!row) return std::nullopt;
            return AdvSystemRow{static_cast<SystemType>(row->SystemType), row->SystemId};
        };
    if (!hooks.advUrl)
        hooks.advUrl = [](int32_t id) -> std::optional<std::string> {
            const auto* adverts = Adverts("urlList");
            const auto* row = adverts ? adverts->UrlList()->Item(id) : nullptr;
            return row ? std::optional<std::string>(row->Url) : std::nullopt;
        };
    if (!hooks.stringMsg) hooks.stringMsg = &LobbyViewSupport::Msg;
    // Through the lobby's dialog functions, so empty titles and buttons take the system strings
    // of the player's language.
    if (!hooks.okDialog)
        hooks.okDialog = [](const std::string& msg, std::function<void()> done) {
            // The dialog passes its callback an ObjectArray that `done` does not take, so a
            // wrapper drops it and also tolerates an empty `done`.
            CSMessage::createOkUI(msg, [done = std::move(done)](const engine::ObjectArray&) {
                if (done) done();
            });
        };
    if (!hooks.yesNoDialog)
        hooks.yesNoDialog = [](const std::string& msg, std::function<void()> yes, std::function<void()> no) {
            return CSMessage::createYesNoUI(
                msg,
                [yes = std::move(yes)](const engine::ObjectArray&) {
                    if (yes) yes();
                },
                [no = std::move(no)](const engine::ObjectArray&) {
                    if (no) no();
                });
        };
    if (!hooks.isDoForceLogout)
        hooks.isDoForceLogout = [] {
            const MainControl* root = MainControl::Instance();
            return root && root->IsDoForceLogout;
        };
    if (!hooks.setResourceLoadingMask)
        hooks.setResourceLoadingMask = [](bool isShow, bool isForceHide) {
            // Without a root the request is dropped, not kept for later.
            if (MainControl* root = MainControl::Instance())
                root->SetMask(MainControl::MaskType::ResourceLoading, isShow, isForceHide);
        };
    if (!hooks.setMaskProgress)
        hooks.setMaskProgress = [](float progress, float seconds) {
            // Both floats are cut towards zero: a progress of 42.7 is passed on as 42.
            if (MainControl* root = MainControl::Instance())
                root->SetMaskProgress(static_cast<int32_t>(progress), static_cast<int32_t>(seconds));
        };
    if (!hooks.packageCount)
        hooks.packageCount = [] {
            if (!GameDatasManager::Contains<Common::Data::ShopData>()) return 0;
            return static_cast<int32_t>(GameDatasManager::Get<Common::Data::ShopData>().PackageList.size());
        };
    if (!hooks.isAlreadyBuyPackage)
        hooks.isAlreadyBuyPackage = [](int32_t id) {
            return GameDatasManager::Contains<Common::Data::UserData>() &&
                   GameDatasManager::Get<Common::Data::UserData>().IsAlreadyBuyPackage(id);
        };
    if (!hooks.checkUnLockLevel)
        hooks.checkUnLockLevel = [](int32_t gameId) {
            // Missing data leaves a game open instead of locking it: no table, no player data or
            // no row for the game all give true. With a row, reaching the level is enough, so
            // level 10 opens a game whose UnlockLevel is 10.
            if (!TableManager::ContainsTable("#game#gameId") || !GameDatasManager::Contains<Common::Data::UserData>())
                return true;
            const auto* row = CSSettingsV3::Game()->GameId()->Item(gameId);
            return !row || GameDatasManager::Get<Common::Data::UserData>().Level() >= row->UnlockLevel;
        };
    // The lobby's game list, whose entries carry the games' loaders.
    auto loadersOf = [](int32_t gameId) {
        // The pointers are borrowed from the GameList entries, so use them at once and do not
        // store them. The cast has no runtime check, so a loader put in that list must be a
        // GameSingleLoaderBase.
        std::vector<GameSingleLoaderBase*> loaders;
        if (!GameDatasManager::Contains<Common::Data::LobbyData>()) return loaders;
        const auto& list = GameDatasManager::Get<Common::Data::LobbyData>().GameList;
        if (!list) return loaders;
        for (const auto& entry : *list)
            if (entry && entry->GameId == gameId && entry->SingleLoader)
                loaders.push_back(static_cast<GameSingleLoaderBase*>(entry->SingleLoader.get()));
        return loaders;
    };
    if (!hooks.checkIsCache)
        hooks.checkIsCache = [loadersOf](int32_t gameId) {
            const std::vector<GameSingleLoaderBase*> loaders = loadersOf(gameId);
            // A game without a loader counts as cached. If several entries share the id, the last
            // one decides.
            return loaders.empty() || loaders.back()->IsCache();
        };
    if (!hooks.startPreloadGame)
        hooks.startPreloadGame = [loadersOf](int32_t gameId) {
            // Unlike the cache check, this starts a download for every matching entry, and the
            // caller does not wait for them.
            for (GameSingleLoaderBase* loader : loadersOf(gameId))
                CoroutineV2::StartCoroutine(loader->DownLoadBundle());
        };
}

}  // namespace

void LobbyPanels::Install() {
    GameCommonManager::BindHooks();
    PanelManagerHooks& hooks = PanelManager::Hooks();
    // Each hook is tested on its own, so replacing only the loader still leaves
    // UnloadBuiltInLayout to reset loadedTemplate.
    if (!hooks.makeGate) hooks.makeGate = AdvPanelSetting::ForPanel;
    if (!hooks.loadAssetBundle) hooks.loadAssetBundle = LoadBuiltInLayout;
    if (!hooks.unloadAssetBundle) hooks.unloadAssetBundle = UnloadBuiltInLayout;
    InstallDataHooks(hooks);
}

engine::Coroutine LobbyPanels::LoadBuiltInLayout(PanelBundleRequest& request) {
    // An assetName of "ShopPanel" loads "prefabs/LobbyPanels/ShopPanel". The request is held by
    // reference, so it must outlive this routine.
    request.loadedTemplate = ResourcePrefabs::Load("prefabs/LobbyPanels/" + request.assetName);
    // Failure shows in two ways: loadedTemplate stays empty and onFail, if given, runs before the
    // routine ends.
    if (!request.loadedTemplate && request.onFail) request.onFail();
    co_return;
}

void LobbyPanels::UnloadBuiltInLayout(PanelBundleRequest& request) { request.loadedTemplate.reset(); }
