/*
 * Writes round 2's start figures and captions into the labels of one half-board. SetBoardValue
 * turns the two numbers into text and SetBoardText sets the captions; neither depends on the other
 * or on an order of calls.
 */
#include "slot/games/Kestavar/Kestavar_R2StartViewGroup.h"

#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Kestavar {

void Kestavar_R2StartViewGroup::SetBoardValue(int32_t spinTime, int32_t kestavarCount) {
    // Each label is tested by itself, so a board that lacks one still fills the others.
    if (spinTimeValue) spinTimeValue->Settext(std::to_string(spinTime));
    if (kestavarCountValue) kestavarCountValue->Settext(std::to_string(kestavarCount));
}

void Kestavar_R2StartViewGroup::SetBoardText(const std::string& title, const std::string& spin,
                                             const std::string& kestavarCount, const std::string& description) {
    if (titleText) titleText->Settext(title);
    if (spinTimeText) spinTimeText->Settext(spin);
    if (kestavarCountText) kestavarCountText->Settext(kestavarCount);
    if (descriptionText) descriptionText->Settext(description);
}

}  // namespace Korvane::Slot::Kestavar

// The labels are registered by name and there is no lookup in code, so a label left unset stays
// empty and is skipped.
ENGINE_TYPE(Korvane::Slot::Kestavar::Kestavar_R2StartViewGroup, "Korvane.Slot.Kestavar.Kestavar_R2StartViewGroup") {
    using Korvane::Slot::Kestavar::Kestavar_R2StartViewGroup;
    using G = Kestavar_R2StartViewGroup;
    type.Base<engine::Behaviour>()
        .Field("spinTimeValue", &G::spinTimeValue)
        .Field("kestavarCountValue", &G::kestavarCountValue)
        .Field("titleText", &G::titleText)
        .Field("spinTimeText", &G::spinTimeText)
        .Field("kestavarCountText", &G::kestavarCountText)
        .Field("descriptionText", &G::descriptionText);
}
