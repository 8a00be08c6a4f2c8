#pragma once

#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Bingo::Client {

// The ball art by sprite name. Names are shared, so showing a ball never allocates.
class BallSprites {
public:
    // The sprite named `name`, made once.
    static const std::shared_ptr<engine::Sprite>& Named(const std::string& name);
    // At least two digits: "07", "42", "100"; "00" for 0.
    static const std::string& TwoDigits(int32_t number);
    // By column of ColumnSize() numbers: "BigBall_B" for the first (and the numbers down to one
    // column below 1) up to "BigBall_O" for the fifth; " " otherwise.
    static const std::string& ColumnSpriteName(int32_t number);
    // The numbers of one ball column: the live model's, 12 while none lives.
    static int32_t ColumnSize();
};

}  // namespace Korvane::Bingo::Client
