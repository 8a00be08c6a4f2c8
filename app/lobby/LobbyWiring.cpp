/*
 * Connects the hook structs of the lobby stage, the panels, the lobby shell, game loading and
 * start-up requests to the bar, the analytics, the pop-up flow and the bingo upload. Install
 * assigns without looking at what a hook held before, so a different handler for one of these must
 * be set after it. The bar is searched for on each call and may be absent, in which case the bar
 * hooks do nothing.
 */
#include "app/lobby/LobbyWiring.h"

#include "app/BingoGameTempManager.h"
#include "app/BingoTitleNames.h"
#include "app/GameAnalyticsController.h"
#include "app/MainControl.h"
#include "app/StartupRequestHooks.h"
#include "app/bridge/GameBridge.h"
#include "app/bridge/GameLoadFailure.h"
#include "app/lobby/AdvIconResource.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyStageHooks.h"
#include "app/lobby/PopFlowManager.h"
#include "app/lobby/UpDownBar.h"
#include "core/routine/CoroutineV2.h"
#include "data/GameDatasManager.h"
#include "data/LobbyShellHooks.h"
#include "data/models/LobbyData.h"
#include "engine/object/Object.h"

namespace {

// The lobby scene's bar, looked up when a hook runs: the scene comes and goes with the stage.
UpDownBar* Bar() { return engine::Object::FindObjectOfType<UpDownBar>(); }

engine::Coroutine BarsInit() {
    // The caller's wait covers the bar's whole Init; with no bar the routine ends at once.
    if (UpDownBar* bar = Bar()) co_yield bar->Init();
}

void BarsBackToLobby() {
    // This hook returns nothing to wait on, so the bar runs the routine itself and the caller
    // carries on immediately.
    if (UpDownBar* bar = Bar()) bar->StartCoroutine(bar->OnBackToLobby());
}

engine::Coroutine UploadBingoBetAmount(std::function<void()> complete) {
    // `complete` is moved through to the upload, and it may be empty, as in the start-up request
    // below.
    co_yield BingoGameTempManager::Instance()->UpdateBingoBetAmount(std::move(complete));
}

}  // namespace

void LobbyWiring::Install() {
    auto& stage = LobbyStageHooks::Instance();
    stage.barsInit = BarsInit;
    stage.barsOnEnterGame = [] {
        if (UpDownBar* bar = Bar()) bar->OnEnterGame();
    };
    stage.barsOnBackToLobby = BarsBackToLobby;
    stage.barsSetBingoSN = [](const std::string& serial) {
        if (UpDownBar* bar = Bar()) bar->SetBingoSN(serial);
    };
    stage.analyticsInitial = GameAnalyticsController::Initial;
    stage.analyticsOnBackToLobby = GameAnalyticsController::OnBackToLobby;
    stage.loadAdvIconResource = [](std::shared_ptr<AdvIconSingleData> data, std::function<void(int32_t)> done) {
        return AdvIconResource::LoadAdvIconResource(data, std::move(done));
    };
    stage.updateBingoBetAmount = UploadBingoBetAmount;
    // The return home refreshes the account and asks for level-up rewards; a failure there shows
    // its own dialog, and the return goes on beneath it.
    stage.getAccountInfo = [] { return MainControl::GetAccountInfo({}); };
    // Wrapped in a lambda because the hook takes no arguments while the function needs two.
    stage.checkLvUpRewardsStatus = [] { return MainControl::CheckLvUpRewardsStatus(false, {}); };
    stage.bingoGameName = &BingoTitleNames::Of;

    auto& panels = LobbyPanelHooks::Instance();
    panels.initPopPanel = [](const std::vector<int32_t>& advIds, PopType popType) {
        // InitPopPanel is a routine and the hook is a plain call, so it has to be started here to
        // run at all. The ids become entries of type Panel, which are looked up in the advert list
        // and not among the system rows.
        CoroutineV2::StartCoroutine(
            PopFlowManager::Instance()->InitPopPanel(PopFlowManager::ToPopDataList(advIds, AdvType::Panel), popType));
    };
    panels.popFlowIsProcess = [] { return PopFlowManager::Instance()->IsProcess(); };
    panels.popHideFlag = [] { return PopFlowManager::Instance()->PopHideFlag; };
    panels.setPopHideFlag = [](bool hide) { PopFlowManager::Instance()->PopHideFlag = hide; };
    panels.newMailFlag = [] {
        // Contains comes first so that Get is not asked for lobby data before it is there; until
        // then the flag reads false.
        return GameDatasManager::Contains<Common::Data::LobbyData>() &&
               GameDatasManager::Get<Common::Data::LobbyData>().MailAllDatas().NewFlag();
    };

    // A language chosen in the lobby reaches the running slot game.
    LobbyShellHooks::Instance().bridgeOnLanguageChange = [](int32_t language) {
        GameBridge::Instance()->OnLanguageChange(language);
    };

    // A failed game load uses the same two functions as the normal way back to the lobby, so a
    // change to either affects both paths.
    GameLoadFailure::Hooks().barsBackToLobby = BarsBackToLobby;
    GameLoadFailure::Hooks().closeGameAnalytics = GameAnalyticsController::OnBackToLobby;

    StartupRequestHooks::Instance().updateBingoBetAmount = [] { return UploadBingoBetAmount({}); };
}
