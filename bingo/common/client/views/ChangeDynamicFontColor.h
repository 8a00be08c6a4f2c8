#pragma once

#include "engine/object/Behaviour.h"
#include "engine/runtime/Color.h"

namespace Korvane::Bingo::Client {

// Tints its own drawing material once, on its first frame.
class ChangeDynamicFontColor : public engine::Behaviour {
public:
    engine::Color color = engine::Color::white();

protected:
    void Start() override;
};

}  // namespace Korvane::Bingo::Client
