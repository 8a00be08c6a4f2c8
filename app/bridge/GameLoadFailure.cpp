/*
 * Runs the clean-up in a fixed order, loading page first and analytics last; an unset hook is
 * skipped, and so is the page step when there is no MainControl.
 */
#include "app/bridge/GameLoadFailure.h"

#include "app/LobbyGameUpdate.h"
#include "app/MainControl.h"
#include "app/bridge/GameBridge.h"
#include "core/routine/CoroutineV2.h"

void GameLoadFailure::Recover() {
    if (MainControl* root = MainControl::Instance()) CoroutineV2::StartCoroutine(root->EnumeratorHideLoadingPage(0));
    // Copies: a hook may replace the hooks while it runs.
    if (auto bars = Hooks().barsBackToLobby) bars();
    GameBridge::Instance()->OnRelease();
    LobbyGameUpdate::OnRelease();
    if (auto analytics = Hooks().closeGameAnalytics) analytics();
}
