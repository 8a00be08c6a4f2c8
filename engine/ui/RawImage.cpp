#include "engine/ui/RawImage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!texture_ || !rt) return;
    const float width = std::round(static_cast<float>(texture_->width()) * uvRect_.width);
    const float height = std::round(static_cast<float>(texture_->height()) * uvRect_.height);
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({width, height});
}

}  // namespace engine

ENGINE_TYPE(engine::RawImage, "engine.RawImage") {
    using R = engine::RawImage;
    type.Base<engine::MaskableGraphic>()
        .Property("texture", &R::texture, &R::SetTexture)
        .Property("uvRect", &R::uvRect, &R::SetUvRect);
}
