/*
 * Tries to load the named game scene at start and again every half second until it can be loaded.
 * The two connection handlers are registered by name with the engine's reflection and try at once,
 * without waiting for the next turn.
 */
#include "bingo/common/client/InitController.h"

#include "bingo/base/PBDebug.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Bingo::Client {

ENGINE_TYPE(InitController, "Korvane.Bingo.Client.InitController") {
    type.Base<engine::Behaviour>()
        .Field("DefaultGameSceneName", &InitController::DefaultGameSceneName)
        .Method("OnServerConnected", &InitController::OnServerConnected)
        .Method("OnConsoleConnected", &InitController::OnConsoleConnected);
}

void InitController::Start() { StartCoroutine(onInitDone()); }

bool InitController::TryLoad() {
    if (!engine::SceneManager::CanLoad(DefaultGameSceneName)) return false;
    engine::SceneManager::LoadScene(DefaultGameSceneName);
    engine::Object::Destroy(this);
    return true;
}

engine::Coroutine InitController::onInitDone() {
    while (!TryLoad()) co_yield engine::WaitForSeconds(0.5f);
}

void InitController::OnServerConnected() {
    // A disabled or inactive component makes the single try and starts no new wait.
    if (!TryLoad() && isActiveAndEnabled()) StartCoroutine(onInitDone());
}

void InitController::OnConsoleConnected() {
    PBDebug::Log("OnConsoleConnected");
    TryLoad();
}

}  // namespace Korvane::Bingo::Client
