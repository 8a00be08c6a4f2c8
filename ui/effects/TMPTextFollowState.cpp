/*
 * Every Update copies the enabled flag of the renderer on _go to this object's renderer. When
 * either renderer or the other object is missing, the last state stays.
 */
#include "ui/effects/TMPTextFollowState.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"

using namespace engine;

ENGINE_TYPE(TMPTextFollowState, "TMPTextFollowState") { type.Base<Behaviour>().Field("_go", &TMPTextFollowState::_go); }

void TMPTextFollowState::Update() {
    Renderer* own = GetComponent<Renderer>();
    GameObject* other = _go.Get();
    Renderer* followed = other ? other->GetComponent<Renderer>() : nullptr;
    if (own && followed) own->SetEnabled(followed->enabled());
}
