/*
 * Clones the game object of the referenced component on each press of Return. Nothing happens
 * while the reference is empty, and earlier clones are not tracked.
 */
#include "core/singleton/InstantiateFromPrefab.h"

#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(InstantiateFromPrefab, "InstantiateFromPrefab") {
    type.Base<engine::Behaviour>().Field("_SequenceController", &InstantiateFromPrefab::_SequenceController);
}

void InstantiateFromPrefab::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Return)) return;
    engine::Component* prefab = _SequenceController.Get();
    if (!prefab || !prefab->gameObject()) return;
    engine::Object::Instantiate(*prefab->gameObject());
}
