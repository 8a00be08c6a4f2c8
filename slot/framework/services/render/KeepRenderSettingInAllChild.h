#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Material;
}

namespace Korvane {

// Gives `material` the app's shader of the same name: a material that came from a bundle then
// draws with the running app's shader.
void RebindShader(engine::Material* material);

// Restores, when created, the draw order and shaders that objects from a bundle lose: each
// recorded renderer's sorting layer and order and its material's shader, the text labels' font
// material shaders, and each canvas's world camera and sorting.
class KeepRenderSettingInAllChild : public engine::Behaviour {
public:
    struct SortingData {
        std::string layerName;
        int32_t sortingOrder = 0;
    };

    std::string canvasWorldCamName = "GameCamera";
    bool useCanvasCamera = true;
    std::vector<engine::Ref<engine::Renderer>> renerdersInChildren;
    std::vector<SortingData> sortingDataInChildren;
    std::vector<engine::Ref<engine::Canvas>> canvasInChildren;
    std::vector<SortingData> canvasSortingDataInChildren;
    std::vector<engine::Ref<engine::Text>> canvasTMP;

    void Execute();
    // Records the current layers and orders of the recorded renderers and canvases again.
    void SetSortingData();

protected:
    void Awake() override { Execute(); }
};

}  // namespace Korvane
