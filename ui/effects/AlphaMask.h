#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIInterfaces.h"

// Lets a touch through only where the sibling image's sprite is not transparent. The sprite's
// texture must be readable; on the first touch over one that is not, the filter logs why and
// removes itself.
class AlphaMask : public engine::Behaviour, public engine::ICanvasRaycastFilter {
public:
    AlphaMask() = default;
    AlphaMask(const AlphaMask& other) : Behaviour(other) {}

    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::RectTransform> rectTransform;
};
