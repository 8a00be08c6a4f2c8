#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/bases/IView.h"
#include "slot/framework/services/effects/CameraShakeSetting.h"
#include "ui/core/CameraFit.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

class GameCameraMediator;
class SubGameCameraView;

// The camera rig of a slot game scene: the game, background and (optional) UI cameras, the
// placement a feature scene may lend them, and the shakes games request on the bus. A shake
// moves and tilts the object carrying this component and settles exactly where it found it.
class GameCamera : public engine::Behaviour, public IView {
public:
    std::vector<std::string> mainCamLayers{"Default", "UI"};
    std::string uiCamLayers = "SlotGameUI";
    engine::Ref<engine::Camera> gameCam, bgCam, uiCam;
    engine::Ref<CameraFit> gameCamFit, bgCamFit, uiCamFit;
    engine::Vector3 gameCamPos, bgCamPos, uiCamPos;
    std::shared_ptr<Korvane::CameraShakeSetting> cameraShakeSetting;
    std::shared_ptr<GameCameraMediator> mediator;  // injected
    int32_t testShakeIndex = 0;
    engine::CoroutineHandle currentShakeCoroutine;

    GameCamera() = default;
    // A copy starts at rest: the original's running shake stays the original's.
    GameCamera(const GameCamera& other);

    // Stops a running shake where it is and plays the table's shake from there. A shake the table
    // lacks is over at once: its end is reported all the same, so a requester waiting for it goes on.
    void StartShake(int32_t shakeType);
    void TestShake();
    // Takes over the sub view's placement, or with none restores the rig's own placement and fit.
    void SetSubCamera(SubGameCameraView* subView);
    bool isShaking() const { return shakingType_ >= 0; }
    // The table's entry of the running shake, or null at rest.
    const Korvane::ShakeSetting* shakingSetting() const;

    // (1 - c^e)^3 with c = x held to 0..1 and e running from 2 to 0.25 as d runs from 0 to 1:
    // 1 at the start of a shake, 0 from its end on.
    static float DampingCurve(float x, float dampingPercent);

protected:
    void Awake() override;
    void OnEnable() override;
    // A shake cut off by disabling puts the rig back where it began and reports its end.
    void OnDisable() override;

private:
    engine::Coroutine Shake(Korvane::ShakeData data);
    void StopShake();

    int32_t shakingType_ = -1;  // the running shake's index in the table; -1 at rest
    // The shakes' own draws, the same in every run: a shake never moves what the engine's shared
    // source deals next.
    static constexpr uint32_t kShakeSeed = 150;
    engine::Random shakeRandom_{kShakeSeed};
    engine::Vector3 homePosition_;
    engine::Quaternion homeRotation_;
};

}  // namespace Korvane::Slot
