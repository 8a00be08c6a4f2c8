/*
 * Turns the engine's pause notices into the app-wide events through one recorded component.
 * Instance creates and records it, while Awake and OnApplicationPause compare themselves with that
 * record to tell a duplicate.
 */
#include "core/utility/ApplicationEx.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(ApplicationEx::ApplicationExecutor, "ApplicationEx.ApplicationExecutor") { type.Base<engine::Behaviour>(); }

namespace {
constexpr const char* kFullName = "ApplicationEx.ApplicationExecutor";
}

ApplicationEx::ApplicationExecutor* ApplicationEx::ApplicationExecutor::Instance() {
    if (ApplicationExecutor* live = _instance.Get()) return live;
    engine::GameObject* holder = engine::GameObject::Create(kFullName);
    holder->SetHideFlags(engine::HideFlags::HideAndDontSave);
    engine::Object::DontDestroyOnLoad(holder);
    auto* executor = holder->AddComponent<ApplicationExecutor>();
    _instance = executor;
    return executor;
}

void ApplicationEx::ApplicationExecutor::Awake() {
    ApplicationExecutor* live = _instance.Get();
    // With nothing recorded the component stays. Instance sets _instance only after AddComponent,
    // so an Awake that runs inside that call finds it empty.
    if (live && live != this) engine::Object::Destroy(gameObject());
}

void ApplicationEx::ApplicationExecutor::OnApplicationPause(bool paused) {
    // A duplicate waiting for its destruction at the end of the frame stays silent, so that no
    // notice is raised twice.
    ApplicationExecutor* live = _instance.Get();
    if (live && live != this) return;
    (paused ? OnAppPause : OnAppRestore).Raise();
}
