#include "bingo/common/client/MiniGameEnter.h"

#include "bingo/base/PBDebug.h"

namespace Korvane::Bingo::Client {

void MiniGameEnter::Enter() {
    if (!m_cPBController) return;
    m_cPBController->ChangeGameScene(SCENE_ID::MINI);
    finish_ = PBController::SceneEvent::Handler::Bind(this, &MiniGameEnter::FinishChangeSceneEventHandler);
    close_ = PBController::SceneEvent::Handler::Bind(this, &MiniGameEnter::CloseCurrentSceneEventHandler);
    m_cPBController->FinishChangeScene.Add(finish_);
    m_cPBController->CloseCurrentScene.Add(close_);
}

void MiniGameEnter::Exit() {
    GameStateBase::Exit();
    if (!m_cPBController) return;
    m_cPBController->FinishChangeScene.Remove(finish_);
    m_cPBController->CloseCurrentScene.Remove(close_);
}

// The controller loads the mini-game scene itself during the switch; loading it here as well
// would open it twice. The mini game's object is looked up once the switch has finished.
void MiniGameEnter::CloseCurrentSceneEventHandler(const void*, const ChangeSceneArg&) {}

void MiniGameEnter::FinishChangeSceneEventHandler(const void*, const ChangeSceneArg& e) {
    if (e.eSceneID != SCENE_ID::MINI) return;
    minigameMain = engine::GameObject::Find("MiniGame");
    PBDebug::Log(std::string("mini game ") + (minigameMain ? "found" : "not found"));
}

}  // namespace Korvane::Bingo::Client
