#pragma once

#include "engine/object/Behaviour.h"

// Widens an orthographic camera so a design of GameWidth × GameHeight fits a narrower screen.
class AutoRectifyScreen : public engine::Behaviour {
public:
    float GameWidth = 0;
    float GameHeight = 0;

    AutoRectifyScreen() = default;
    AutoRectifyScreen(const AutoRectifyScreen& other)
        : Behaviour(other), GameWidth(other.GameWidth), GameHeight(other.GameHeight) {}

protected:
    void Awake() override;
};
