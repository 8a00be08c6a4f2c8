#pragma once

#include "bingo/common/client/views/FullScreenMovie.h"

namespace Korvane::Bingo::Client {

// Draws the movie's frames into a part of the screen given in fractions of its size.
class ScreenMovie : public FullScreenMovie {
public:
    float _x = 0;
    float _y = 0;
    float _width = 1;
    float _height = 1;

protected:
    void OnGUI() override;
};

}  // namespace Korvane::Bingo::Client
