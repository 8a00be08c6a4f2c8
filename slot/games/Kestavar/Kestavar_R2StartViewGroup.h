/*
 * Declares a half-board with labels for two numbers and four captions, filled through two
 * independent setters.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "slot/framework/ui/IBoardLabel.h"

#include <cstdint>
#include <string>

namespace Korvane::Slot::Kestavar {

// One of round 2's two half-boards: its spins and its figures.
class Kestavar_R2StartViewGroup : public engine::Behaviour {
public:
    // The numbers, written by SetBoardValue.
    engine::Ref<IBoardLabel> spinTimeValue, kestavarCountValue;
    // The captions, written by SetBoardText; they take finished strings, so wording is the
    // caller's matter.
    engine::Ref<IBoardLabel> titleText, spinTimeText, kestavarCountText, descriptionText;

    Kestavar_R2StartViewGroup() = default;
    Kestavar_R2StartViewGroup(const Kestavar_R2StartViewGroup&) = default;

    void SetBoardValue(int32_t spinTime, int32_t kestavarCount);
    void SetBoardText(const std::string& title, const std::string& spin, const std::string& kestavarCount,
                      const std::string& description);
};

}  // namespace Korvane::Slot::Kestavar
