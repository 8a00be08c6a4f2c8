#pragma once

#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "slot/framework/bases/IView.h"
#include "ui/core/CameraFit.h"

#include <memory>

namespace Korvane::Slot {

class GameCameraMediator;

// Camera placements of a feature scene, lent to the game's rig while the view is enabled. Its
// own cameras never draw.
class SubGameCameraView : public engine::Behaviour, public IView {
public:
    engine::Ref<engine::Camera> gameCam, bgCam, uiCam;
    engine::Ref<CameraFit> gameCamFit, bgCamFit, uiCamFit;
    std::shared_ptr<GameCameraMediator> mediator;  // injected

    SubGameCameraView() = default;
    SubGameCameraView(const SubGameCameraView&) = default;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot
