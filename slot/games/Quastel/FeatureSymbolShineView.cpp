/*
 * Shows, hides and dresses a single C2 shine through its game object and two sprite renderers. The
 * sweep is not run here: the control view moves the masks on the renderers' materials and decides
 * when the shine is shown and reused.
 */
#include "slot/games/Quastel/FeatureSymbolShineView.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace Korvane::Slot::Quastel {

void FeatureSymbolShineView::Show() { gameObject()->SetActive(true); }

void FeatureSymbolShineView::Hide() { gameObject()->SetActive(false); }

void FeatureSymbolShineView::SetPicture(const std::shared_ptr<engine::Sprite>& mainPicData,
                                        const std::shared_ptr<engine::Sprite>& lightPicData) {
    // Each renderer is tested by itself, so a shine with just one of them still gets that picture.
    if (mainPic) mainPic->SetSprite(mainPicData);
    if (lightPic) lightPic->SetSprite(lightPicData);
}

void FeatureSymbolShineView::SetLayer(const std::string& layerName) {
    if (mainPic) mainPic->SetSortingLayerName(layerName);
}

void FeatureSymbolShineView::SetSortingOrder(int32_t sortingOrder) {
    if (mainPic) mainPic->SetSortingOrder(sortingOrder);
}

}  // namespace Korvane::Slot::Quastel

ENGINE_TYPE(Korvane::Slot::Quastel::FeatureSymbolShineView, "Korvane.Slot.Quastel.FeatureSymbolShineView") {
    using Korvane::Slot::Quastel::FeatureSymbolShineView;
    type.Base<engine::Behaviour>()
        .Field("mainPic", &FeatureSymbolShineView::mainPic)
        .Field("lightPic", &FeatureSymbolShineView::lightPic);
}
