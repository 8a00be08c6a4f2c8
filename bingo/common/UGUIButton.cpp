/*
 * Lets a UI image act as a mesh button by passing each pointer event to the matching mouse handler
 * of the base class. Both looks are texture offsets written to the image's material.
 */
#include "bingo/common/UGUIButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_TYPE(Korvane::Bingo::Common::UGUIButton, "Korvane.Bingo.Common.UGUIButton") {
    using C = Korvane::Bingo::Common::UGUIButton;
    C::DescribeTouches(C::DescribeFields(type.Base<Behaviour>()))
        .Method("ReTiggerMouseDown", static_cast<void (C::*)()>(&C::ReTiggerMouseDown));
}

namespace Korvane::Bingo::Common {

namespace {
std::shared_ptr<Material> ImageMaterial(const Behaviour& button) {
    const Image* image = button.GetComponent<Image>();
    return image ? image->material() : nullptr;
}
}  // namespace

void UGUIButton::Awake() {
    // The offset the material has now becomes the released look, so it must be read before SetLook
    // first changes it. Without an Image or a material, normalPos keeps its present value.
    if (std::shared_ptr<Material> material = ImageMaterial(*this)) normalPos = material->mainTextureOffset();
    BindMessage();
}

void UGUIButton::SetLook(Vector2 offset) {
    if (std::shared_ptr<Material> material = ImageMaterial(*this)) material->SetMainTextureOffset(offset);
}

void UGUIButton::OnPointerDown(PointerEventData&) { OnMouseDown(); }
void UGUIButton::OnPointerUp(PointerEventData&) { OnMouseUp(); }
void UGUIButton::OnPointerClick(PointerEventData&) { OnMouseUpAsButton(); }
void UGUIButton::OnPointerExit(PointerEventData&) { OnMouseExit(); }

}  // namespace Korvane::Bingo::Common
