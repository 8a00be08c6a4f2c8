#pragma once

#include "engine/ui/Text.h"

// The frame-rate label: the average over each half second, with two decimals, coloured by speed.
class FPS : public engine::Behaviour {
public:
    float updateInterval = 0.5f;

    FPS() = default;
    FPS(const FPS& other) : Behaviour(other), updateInterval(other.updateInterval) {}

protected:
    void Start() override;
    void Update() override;

private:
    float accum = 0;
    int32_t frames = 0;
    float timeleft = 0;
    engine::Ref<engine::Text> label;
};
