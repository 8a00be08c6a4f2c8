#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

#include <string>
#include <vector>

namespace Korvane::Slot::Sabrethil {

// Puts a flying symbol's picture and its particles on one drawing layer.
class FreeSymbolFlyLayerSettingView : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Renderer>> particleRenderer;
    engine::Ref<engine::SpriteRenderer> symbol;

    FreeSymbolFlyLayerSettingView() = default;
    FreeSymbolFlyLayerSettingView(const FreeSymbolFlyLayerSettingView&) = default;

    void SetLayer(const std::string& layerName);
};

}  // namespace Korvane::Slot::Sabrethil
