#pragma once

#include "engine/object/Behaviour.h"

#include <string>

namespace Korvane::Slot {

// The text slot of a board: where a board writes its totals and counts, however they are drawn.
class IBoardLabel : public engine::Behaviour {
public:
    virtual void Settext(const std::string& value) = 0;
    virtual std::string text() const = 0;

protected:
    IBoardLabel() = default;
    IBoardLabel(const IBoardLabel&) = default;
};

}  // namespace Korvane::Slot
