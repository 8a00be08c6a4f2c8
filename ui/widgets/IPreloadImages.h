#pragma once

#include "engine/loop/Coroutine.h"

// What a template can carry to have its pictures loaded before its copy is shown; the image
// bodies of the data layer implement it.
class IPreloadImages {
public:
    virtual ~IPreloadImages() = default;
    virtual engine::Coroutine LoadAndSetImages() = 0;
};
