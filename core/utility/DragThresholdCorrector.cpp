/*
 * Works out a drag threshold from the screen density at start and hands it to the event system.
 * The arithmetic sits in the static Compute, which needs no component.
 */
#include "core/utility/DragThresholdCorrector.h"

#include "engine/device/Screen.h"
#include "engine/input/EventSystem.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

ENGINE_TYPE(Drevon::YorrikUtils::Components::DragThresholdCorrector,
            "Drevon.YorrikUtils.Components.DragThresholdCorrector") {
    using D = Drevon::YorrikUtils::Components::DragThresholdCorrector;
    type.Base<engine::Behaviour>()
        .Field("baseTH", &D::baseTH)
        .Field("basePPI", &D::basePPI)
        .Field("dragTH", &D::dragTH);
}

namespace Drevon::YorrikUtils::Components {

// A density below 1, NaN included, gives baseTH unscaled. With 6 at 210, a dpi of 320.9 becomes
// 320 x 6 / 210 = 9.14, so 9.
int32_t DragThresholdCorrector::Compute(float dpi, int32_t baseTH, int32_t basePPI) {
    // Without a reference density there is nothing to scale by.
    if (basePPI <= 0) return baseTH;
    // An unknown density would give a threshold of 0, turning every press into a drag.
    if (!(dpi >= 1.0f)) return baseTH;
    const double whole = std::trunc(std::min<double>(dpi, INT32_MAX));
    const double scaled = std::trunc(whole * baseTH / basePPI);
    // The product is formed in double and clamped before the cast, as an out-of-range conversion
    // would be undefined.
    return static_cast<int32_t>(std::clamp<double>(scaled, INT32_MIN, INT32_MAX));
}

void DragThresholdCorrector::Start() {
    if (basePPI <= 0)
        engine::Log::Warning("DragThresholdCorrector",
                             "basePPI " + std::to_string(basePPI) + " is not a density; keeping baseTH");
    dragTH = Compute(engine::Screen::dpi(), baseTH, basePPI);
    // Without an event system on this object only dragTH is set.
    if (auto* eventSystem = GetComponent<engine::EventSystem>()) eventSystem->SetPixelDragThreshold(dragTH);
}

}  // namespace Drevon::YorrikUtils::Components
