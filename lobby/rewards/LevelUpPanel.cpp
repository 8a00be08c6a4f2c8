#include "lobby/rewards/LevelUpPanel.h"

#include "app/GameCommonManager.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/routine/CoroutineV2.h"
#include "data/models/CSGameConfig.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/PanelManager.h"

void LevelUpPanel::NotifyLevelUpComplete() { GameCommonManager::Instance()->OnLobbyUnSuspend(SuspendKey); }

void LevelUpPanel::CheckGameUnlock() {
    Common::Data::CSGameConfig::SetUnLockGamePopFlag(true);
    CoroutineV2::StartCoroutine(PanelManager::Instance().AddObject(PanelType::UnLoackGamePanel, LobbyViewSupport::NowCanvas(),
                                                                   PopType::None, engine::ObjectArray{}));
}

void LevelUpPanel::BindHooks() { LobbyPanelHooks::Instance().notifyLevelUpComplete = &LevelUpPanel::NotifyLevelUpComplete; }

ENGINE_TYPE(LevelUpPanel, "LevelUpPanel") {
    type.Base<PanelBase>().Method("OnClose", static_cast<void (LevelUpPanel::*)()>(&LevelUpPanel::OnClose));
}
