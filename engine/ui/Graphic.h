#pragma once

#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Color.h"
#include "engine/ui/UIBehaviour.h"

#include <memory>

namespace engine {

class Canvas;

// Something drawn on a canvas: a colour, an optional material, and whether it takes raycasts.
// A selectable's transition tints it through the cross-fade colour, kept apart from `color`.
class Graphic : public UIBehaviour {
public:
    Color color() const { return color_; }
    virtual void SetColor(Color value) { color_ = value; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    // Null means the default UI material.
    std::shared_ptr<Material> material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> value) { material_ = std::move(value); }
    virtual std::shared_ptr<Texture2D> mainTexture() const { return nullptr; }
    // The material the graphic draws with once masks have modified it (null: the default UI
    // material).
    virtual std::shared_ptr<Material> materialForRendering() const { return material_; }

    // The nearest enabled canvas at or above this object.
    Canvas* canvas() const;
    // The tint a transition applied (white when none), with its duration as asked; applied at once.
    Color canvasRendererColor() const { return crossFadeColor_; }
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // Colour, tint and the alpha of enclosing canvas groups: what a player sees.
    Color visibleColor() const;

    // Beyond the rectangle test, whether a screen point hits this graphic.
    virtual bool Raycast(Vector2 point) const;
    virtual void SetNativeSize() {}
    void SetAllDirty() {}
    void SetLayoutDirty() {}
    void SetVerticesDirty() {}
    void SetMaterialDirty() {}

protected:
    Graphic() = default;
    Graphic(const Graphic& other) = default;

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
    Color crossFadeColor_ = Color::white();
};

// A graphic that masks above it clip.
class MaskableGraphic : public Graphic {
public:
    bool maskable() const { return maskable_; }
    void SetMaskable(bool value) { maskable_ = value; }

protected:
    MaskableGraphic() = default;
    MaskableGraphic(const MaskableGraphic& other) = default;

private:
    bool maskable_ = true;
};

}  // namespace engine
