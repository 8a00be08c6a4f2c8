#pragma once

#include "engine/object/Behaviour.h"
#include "engine/tween/Tweens.h"

// Turns once about its local z axis every 60 seconds, forever.
class RoataObj : public engine::Behaviour {
public:
    RoataObj() = default;
    RoataObj(const RoataObj& other) : Behaviour(other) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Tween turn_;
};
