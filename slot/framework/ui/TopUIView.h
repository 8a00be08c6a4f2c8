#pragma once

#include "engine/object/Behaviour.h"

namespace Korvane::Slot {

// A bar of the game frame that buttons and animation events of the scene show and hide.
class TopUIView : public engine::Behaviour {
public:
    TopUIView() = default;
    TopUIView(const TopUIView&) = default;

    void Show();
    void Hide();
};

}  // namespace Korvane::Slot
