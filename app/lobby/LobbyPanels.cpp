#include "app/lobby/LobbyPanels.h"

#include "app/GameCommonManager.h"
#include "app/lobby/AdvPanel.h"
#include "ui/core/PanelManager.h"
#include "ui/core/ResourcePrefabs.h"

void LobbyPanels::Install() {
    GameCommonManager::BindHooks();
    PanelManagerHooks& hooks = PanelManager::Hooks();
    if (!hooks.makeGate) hooks.makeGate = AdvPanelSetting::ForPanel;
    if (!hooks.loadAssetBundle) hooks.loadAssetBundle = LoadBuiltInLayout;
}

engine::Coroutine LobbyPanels::LoadBuiltInLayout(PanelBundleRequest& request) {
    request.loadedTemplate = ResourcePrefabs::Load("prefabs/LobbyPanels/" + request.assetName);
    if (!request.loadedTemplate && request.onFail) request.onFail();
    co_return;
}
