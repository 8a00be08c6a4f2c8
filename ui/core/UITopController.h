#pragma once

#include "engine/object/Behaviour.h"
#include "engine/runtime/Vector.h"

#include <cstdint>

// Puts the top bar back at its starting place, or shifts it for the second scene of a game.
class UITopController : public engine::Behaviour {
public:
    engine::Vector3 m_OriPosition;

    UITopController() = default;
    UITopController(const UITopController& other) = default;
    void ResetPosition();
    // 0 the main game, 1 the second (bonus) scene; other scenes leave the bar.
    void SetScene(int32_t iScene);

protected:
    void Start() override;
    // Where the bar stands in the second scene.
    virtual engine::Vector3 SecondScenePosition() const;
};
