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
    // "BigBall_B" for 1..12 (and -11..0) up to "BigBall_O" for 49..60; " " otherwise.
    static const std::string& ColumnSpriteName(int32_t number);
};

}  // namespace Korvane::Bingo::Client
