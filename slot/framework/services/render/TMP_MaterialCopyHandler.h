#pragma once

#include "engine/render/Material.h"

#include <memory>

namespace Korvane {

// Copies the look of one text material onto another (face, outline, bevel, lighting, bump,
// reflection, underlay, glow) and leaves the rest of the target, its font atlas above all.
class TMP_MaterialCopyHandler {
public:
    // Properties are read and written through the target's shader, so set that first.
    static void SetMaterialproperties(engine::Material& targetMaterial, const engine::Material& fromMaterial);
};

}  // namespace Korvane

namespace Korvane {

// Authoring record naming a material to replace; nothing reads it.
struct TMP_MaterialReplaceSetting {
    std::shared_ptr<engine::Material> fromMat;
};

}  // namespace Korvane
