#pragma once

#include "engine/runtime/Color.h"

// The colours the slot state editor draws with; read only by authoring tools.
struct GameStateEditorSkin {
    static constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

    engine::Color filter = Rgb(255, 167, 167);
    engine::Color featureHighLight = Rgb(167, 255, 226);
    engine::Color warning = Rgb(255, 0, 0);
    engine::Color stateNotComplete = Rgb(255, 167, 167);
    engine::Color stateComplete = Rgb(167, 255, 226);
    engine::Color noAttribue = Rgb(150, 150, 150);
};
