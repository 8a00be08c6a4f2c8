#pragma once

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIInterfaces.h"

namespace engine {

class Graphic;

// Clips what is below it to the shape of its graphic (here: its rectangle). Points outside it do
// not reach its children. showMaskGraphic false hides the graphic itself.
class Mask : public UIBehaviour, public ICanvasRaycastFilter {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }
    Graphic* graphic() const;
    bool MaskEnabled() const;
    // `point` is in the canvas's world space (screen pixels for screen-space canvases).
    bool IsRaycastLocationValid(Vector2 point) const override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
