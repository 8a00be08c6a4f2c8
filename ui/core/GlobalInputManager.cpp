/*
 * Creates the hidden executor and turns its per-frame input polling into the events. Without a
 * call to Initialize nothing polls, so the events stay silent.
 */
#include "ui/core/GlobalInputManager.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

using namespace engine;

ENGINE_TYPE(GlobalInputManager::GlobalInputManagerExecutor, "GlobalInputManager.GlobalInputManagerExecutor") {
    type.Base<Behaviour>();
}

namespace {

// Converts through the main camera and flattens z to 0; with no main camera the screen position
// itself is passed on.
Vector3 WorldOf(Vector3 screen) {
    Vector3 world = screen;
    if (Camera* camera = Camera::main()) world = camera->ScreenToWorldPoint(screen);
    world.z = 0;
    return world;
}

}  // namespace

// Makes a new executor at each call, so a second call would raise every event twice per input.
void GlobalInputManager::Initialize() {
    GameObject* executor = GameObject::Create("GlobalInputManagerExecutor");
    executor->SetHideFlags(HideFlags::HideAndDontSave);
    executor->AddComponent<GlobalInputManagerExecutor>();
    Object::DontDestroyOnLoad(executor);
}

void GlobalInputManager::GlobalInputManagerExecutor::Update() {
    if (Input::GetMouseButtonDown(0) && OnWorldMouseDown.HasHandlers())
        OnWorldMouseDown.Raise(WorldOf(Input::mousePosition()));
    if (Input::GetMouseButtonUp(0) && OnWorldMouseUp.HasHandlers())
        OnWorldMouseUp.Raise(WorldOf(Input::mousePosition()));
    if (Input::GetKeyDown(KeyCode::Escape) && OnEscPressed.HasHandlers()) OnEscPressed.Raise();
}
