#pragma once

#include "engine/object/Component.h"
#include "engine/runtime/Vector.h"

// Puts the top bar back at its starting place, or shifts it for the second scene of a game.
class UITopController : public engine::Behaviour {
public:
    engine::Vector3 m_OriPosition;

    UITopController() = default;
    UITopController(const UITopController& other) : Behaviour(other) {}
    void ResetPosition();
    void SetScene(int32_t iScene);

protected:
    void Start() override;
};
