/*
 * Shows, hides or destroys the game object that carries it as the current scene changes. Two bus
 * messages drive it: the one before a change hides or destroys the root, and the one after it
 * shows the root again if the proxy's curScene equals myScene. The bus binding made in Awake lasts
 * until OnDestroy, or until the root is given up.
 */
#include "slot/framework/state/SceneController.h"
#include "slot/framework/bases/LoggerContext.h"

#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/state/GameStateProxyEvent.h"

namespace Korvane::Slot {

void SceneController::Awake() {
    // Injection comes first, since the logger and the bus listener used below are injected fields.
    Injector::Inject(this);
    NameLoggerAfter(logger, this);
    if (myScene != GameScene::Init) gameObject()->SetActive(false);
    // Bound while the root is hidden too: that is how it hears its scene come back.
    if (listener) listener->AddListener(this);
}

void SceneController::OnDestroy() {
    if (listener) listener->RemoveListener(this);
}

void SceneController::OnSceneBeforeChange() {
    if (unloadWhenSceneChange) {
        // Leaves the bus before the destruction is asked for, so the ON_SCENE_CHANGE that follows
        // cannot reactivate a root already given up.
        if (listener) listener->RemoveListener(this);
        engine::Object::Destroy(gameObject());
    } else {
        gameObject()->SetActive(false);
    }
}

void SceneController::OnSceneChange() {
    if (gameStateProxy && gameStateProxy->curScene == myScene) gameObject()->SetActive(true);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SceneController, "Korvane.Slot.SceneController") {
    using Korvane::Slot::GameStateProxyEvent;
    using Korvane::Slot::SceneController;
    type.Base<engine::Behaviour>()
        .Field("listener", &SceneController::listener, {{"inject"}})
        .Field("logger", &SceneController::logger, {{"inject-as-value"}})
        .Field("gameStateProxy", &SceneController::gameStateProxy, {{"inject"}})
        .Field("myScene", &SceneController::myScene)
        .Field("unloadWhenSceneChange", &SceneController::unloadWhenSceneChange)
        .Method("OnSceneBeforeChange", &SceneController::OnSceneBeforeChange,
                {MessageListenerAttribute(GameStateProxyEvent::ON_SCENE_BEFORE_CHANGE)})
        .Method("OnSceneChange", &SceneController::OnSceneChange,
                {MessageListenerAttribute(GameStateProxyEvent::ON_SCENE_CHANGE)});
}
