#pragma once

#include <cstdint>

namespace slotmath::mechanics {

// A free round of the stage wilds, kept for its record: the stages the trigger granted, those its
// scatters added up to this round, the stages played once this round is over, and whether this
// round's scatters reached the trigger.
struct StagesRound {
    int32_t stagesGranted = 0;
    int32_t stagesAdded = 0;
    int32_t stagesPlayed = 0;
    bool stageScatters = false;
};

}  // namespace slotmath::mechanics
