#pragma once

namespace Korvane::Slot::Corvellin {

struct FeatureEvent {
    // The free round's multiplier wheel turns; its completion lets the round show its wins.
    static constexpr const char* FREEGAME_MULTIPLIER_START = "Corvellin.FeatureEvent.FREEGAME_MULTIPLIER_START";
    static constexpr const char* FREEGAME_MULTIPLIER_COMPLETE = "Corvellin.FeatureEvent.FREEGAME_MULTIPLIER_COMPLETE";
    // A replayed free game takes its multiplier back from the recovery record.
    static constexpr const char* RECOVERY_START = "Corvellin.FeatureEvent.RECOVERY_START";
    static constexpr const char* RECOVERY_COMPLETE = "Corvellin.FeatureEvent.RECOVERY_COMPLETE";
};

}  // namespace Korvane::Slot::Corvellin
