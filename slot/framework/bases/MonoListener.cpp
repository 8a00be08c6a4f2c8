/*
 * Keeps one scene component reachable through a static reference, filled by Awake or by the first
 * GetInstance call, and passes the engine's pause and destroy callbacks on to its delegates.
 */
#include "slot/framework/bases/MonoListener.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/core/QORException.h"

namespace Korvane {

engine::Ref<MonoListener> MonoListener::instance;

MonoListener* MonoListener::GetInstance() {
    if (instance) return instance.Get();
    instance = engine::Object::FindObjectOfType<MonoListener>(true);
    if (!instance) throw QORException("[MonoListener] Can't find MonoListener at scene");
    return instance.Get();
}

void MonoListener::Awake() {
    if (!instance) instance = this;
}

void MonoListener::OnApplicationPause(bool) { onApplicationPause.Invoke(); }

void MonoListener::OnDestroy() {
    // Subscribers are called before either list is cleared, otherwise nobody would be told.
    onDestroy.Invoke();
    onApplicationPause.Clear();
    onDestroy.Clear();
}

}  // namespace Korvane

ENGINE_TYPE(Korvane::MonoListener, "Korvane.MonoListener") { type.Base<engine::Behaviour>(); }
