#pragma once

#include "engine/object/Behaviour.h"

#include <cstdint>

namespace Drevon::YorrikUtils::Components {

// Scales the UI drag threshold with the screen density, once, when the component starts: the
// threshold is baseTH pixels at basePPI pixels per inch. Sets the event system on the same object.
class DragThresholdCorrector : public engine::Behaviour {
public:
    int32_t baseTH = 6;
    int32_t basePPI = 210;
    // Computed at start.
    int32_t dragTH = 0;

    DragThresholdCorrector() = default;
    DragThresholdCorrector(const DragThresholdCorrector& other) = default;

    // truncate(dpi) x baseTH / basePPI, truncated. A density the device does not report (0 or
    // less) counts as the reference density; a basePPI of 0 or less gives baseTH.
    static int32_t Compute(float dpi, int32_t baseTH, int32_t basePPI);

protected:
    void Start() override;
};

}  // namespace Drevon::YorrikUtils::Components
