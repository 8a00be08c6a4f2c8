#pragma once

#include "bingo/common/client/views/MoviePlayer.h"

#include <cstdint>

namespace Korvane::Bingo::Client {

// A movie player with the settings for drawing its frames on screen.
class FullScreenMovie : public MoviePlayer {
public:
    ScaleMode _scaleMode = ScaleMode::ScaleToFit;
    bool _alphaBlend = false;
    int32_t _depth = 0;
};

}  // namespace Korvane::Bingo::Client
