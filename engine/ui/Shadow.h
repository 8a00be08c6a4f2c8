#pragma once

#include "engine/runtime/Color.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

// A drop shadow under the graphic on the same object: a copy offset by effectDistance in
// effectColor (times the graphic's alpha when useGraphicAlpha).
class Shadow : public UIBehaviour {
public:
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color value) { effectColor_ = value; }
    Vector2 effectDistance() const { return effectDistance_; }
    // Each component is clamped to +-600, the range authored shadows were made in.
    void SetEffectDistance(Vector2 value);
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool value) { useGraphicAlpha_ = value; }
    Graphic* graphic() const;

private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

// A shadow drawn four times around the graphic.
class Outline : public Shadow {};

}  // namespace engine
