#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"

#include <string>
#include <vector>

// Loads every bundle the image bodies below it need, then fills them all, so a screen is whole
// when it is first shown.
class PreloadImageBodys : public engine::Behaviour {
public:
    std::vector<std::string> urls;

    // Ends when every bundle load has ended, loaded or not.
    engine::Coroutine PreloadAndSetImages();
    void SetImages();

    PreloadImageBodys() = default;
    PreloadImageBodys(const PreloadImageBodys& other) : Behaviour(other), urls(other.urls) {}
};
