#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Korvane::Slot::Quastel {

// The sweeping shine over a C2 cell: a main picture and a light picture, each swept by its mask.
class FeatureSymbolShineView : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> mainPic;
    engine::Ref<engine::SpriteRenderer> lightPic;

    FeatureSymbolShineView() = default;
    FeatureSymbolShineView(const FeatureSymbolShineView&) = default;

    void Show();
    void Hide();
    void SetPicture(const std::shared_ptr<engine::Sprite>& mainPicData,
                    const std::shared_ptr<engine::Sprite>& lightPicData);
    // The main picture's only.
    virtual void SetLayer(const std::string& layerName);
    virtual void SetSortingOrder(int32_t sortingOrder);
};

}  // namespace Korvane::Slot::Quastel
