#pragma once

#include <cstdint>

namespace GlimmerakFixture {

// Hears what the commands tell the reels and the overlay.
struct Watcher {
    int32_t reelsMayStop = 0;
    int32_t parsed = 0;
    int32_t lockShows = 0;
    void OnSpinDataSetup() { ++reelsMayStop; }
    void OnFeatureDataComplete() { ++parsed; }
    void OnNewLockWildShow() { ++lockShows; }
};

}  // namespace GlimmerakFixture
