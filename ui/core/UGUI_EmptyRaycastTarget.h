#pragma once

#include "engine/ui/Graphic.h"

// Draws nothing but takes touches: an invisible blocker or hit area.
class UGUI_EmptyRaycastTarget : public engine::MaskableGraphic {
public:
    UGUI_EmptyRaycastTarget() = default;
    UGUI_EmptyRaycastTarget(const UGUI_EmptyRaycastTarget& other) = default;
};
