#pragma once

#include "bingo/common/client/views/BonusBaseButton.h"
#include "engine/object/Behaviour.h"

#include <functional>

namespace Korvane::Bingo::Quenmoor {

class BonusBaseButton : public Client::BonusBaseButton {};

class BonusButtonPlay : public Client::BonusButtonPlay {};

// The extra-ball button: only its look follows the touch.
class BonusExtraButton : public engine::Behaviour {
public:
    void OnMouseDown();
    void OnMouseUp();
    // Told of each touch start, for the pick it asks for.
    std::function<void()> onTouched;
};

}  // namespace Korvane::Bingo::Quenmoor
