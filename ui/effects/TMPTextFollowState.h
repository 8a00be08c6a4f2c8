#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

// Makes this object's renderer follow another object's renderer on and off.
class TMPTextFollowState : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _go;
    TMPTextFollowState() = default;
    TMPTextFollowState(const TMPTextFollowState& other) = default;

protected:
    void Update() override;
};
