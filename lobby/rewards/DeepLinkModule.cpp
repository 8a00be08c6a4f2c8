#include "lobby/rewards/DeepLinkModule.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/routine/CoroutineV2.h"
#include "data/models/IGameDatas.h"
#include "engine/loop/Coroutine.h"
#include "ui/core/PanelManager.h"

namespace {

engine::Coroutine OpenDeepLinkPanel() {
    CoroutineV2::StartCoroutine(PanelManager::Instance().AddObject(PanelType::DeepLinkRewardPanel,
                                                                   LobbyViewSupport::NowCanvas(), PopType::None, {}));
    co_yield engine::WaitForEndOfFrame();
}

}  // namespace

void DeepLinkModule::OnDeepLinkTrigger() { CoroutineV2::StartCoroutine(OpenDeepLinkPanel()); }
