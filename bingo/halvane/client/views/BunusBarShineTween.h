#pragma once

#include "engine/object/Behaviour.h"

#include <array>
#include <memory>

namespace engine {
class Material;
}  // namespace engine

namespace Korvane::Bingo::Halvane {

// The bonus scene's shine: sweeps its material's "_ShinePrecent" from 100 to 0, then from 0 to
// 100, and so on, one ShineSpeedTime each, while it is enabled.
class BunusBarShineTween : public engine::Behaviour {
public:
    // Scene value: seconds a sweep takes.
    float ShineSpeedTime = 1;

    bool isUp = false;
    float currentPrecent = 0;
    std::shared_ptr<engine::Material> myMaterial;
    std::array<float, 2> upArrow{0, 100};
    std::array<float, 2> downArrow{100, 0};

    void ResetData();
    // Turns the sweep round and starts it again.
    void ChangeArrow();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace Korvane::Bingo::Halvane
