#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIInterfaces.h"

#include <memory>

namespace engine {

// A sprite drawn in the rectangle: whole, nine-sliced, tiled or partly filled.
class Image : public MaskableGraphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
    enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(const std::shared_ptr<Sprite>& value) { sprite_ = value; }
    // Shown instead of `sprite` while set.
    const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void SetOverrideSprite(const std::shared_ptr<Sprite>& value) { overrideSprite_ = value; }
    Type type() const { return type_; }
    void SetType(Type value) { type_ = value; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value) { fillCenter_ = value; }
    FillMethod fillMethod() const { return fillMethod_; }
    // A new method resets the origin to 0, as the origins of one method mean nothing to another.
    void SetFillMethod(FillMethod value);
    // Clamped to 0 .. 1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int value) { fillOrigin_ = value; }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    // At least 0.01.
    void SetPixelsPerUnitMultiplier(float value);
    float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }
    bool useSpriteMesh() const { return useSpriteMesh_; }
    void SetUseSpriteMesh(bool value) { useSpriteMesh_ = value; }

    bool hasBorder() const;
    // Sprite pixels per canvas unit.
    float pixelsPerUnit() const;
    std::shared_ptr<Texture2D> mainTexture() const override;
    // Sizes the rectangle to the sprite's pixel size (anchors collapsed to anchorMin).
    void SetNativeSize() override;
    // The part of the rectangle the sprite covers once preserveAspect is applied (local space).
    Rect GetDrawingRect() const;

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

private:
    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float pixelsPerUnitMultiplier_ = 1;
    float alphaHitTestMinimumThreshold_ = 0;
    bool useSpriteMesh_ = false;
};

}  // namespace engine
