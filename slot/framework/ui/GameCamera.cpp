/*
 * Sets up the scene's cameras, moves them to a sub view's placement on request, and plays shakes
 * on the object that carries this component. StartShake picks a table entry and runs it as a
 * coroutine of legs between waypoints around a home pose, fading until it comes to rest. The shake
 * type, the coroutine handle and the home pose are shared by starting, stopping and disabling,
 * with type -1 as the mark for rest.
 */
#include "slot/framework/ui/GameCamera.h"

#include "core/Injector.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/LayerMask.h"
#include "engine/runtime/Log.h"
#include "slot/framework/ui/GameCameraMediator.h"
#include "slot/framework/ui/SubGameCameraView.h"

#include <algorithm>
#include <cmath>

namespace Korvane::Slot {

namespace {
constexpr float kPi = 3.1415927f;
constexpr const char* kOwner = "GameCamera";

void SwitchOff(const engine::Ref<CameraFit>& fit) {
    if (fit) fit->SetEnabled(false);
}

engine::Vector3 Lerp(const engine::Vector3& from, const engine::Vector3& to, float t) {
    if (t <= 0) return from;
    // The exact end is returned, not computed, so a finished leg lands on its waypoint without
    // rounding error; Shake relies on this to see a final leg of length zero.
    if (t >= 1) return to;
    return from + (to - from) * t;
}
}  // namespace

// The running shake's state, the home pose and the random source keep their defaults here. A new
// field that copies should carry must be added to this list by hand.
GameCamera::GameCamera(const GameCamera& other)
    : engine::Behaviour(other),
      IView(other),
      mainCamLayers(other.mainCamLayers),
      uiCamLayers(other.uiCamLayers),
      gameCam(other.gameCam),
      bgCam(other.bgCam),
      uiCam(other.uiCam),
      gameCamFit(other.gameCamFit),
      bgCamFit(other.bgCamFit),
      uiCamFit(other.uiCamFit),
      gameCamPos(other.gameCamPos),
      bgCamPos(other.bgCamPos),
      uiCamPos(other.uiCamPos),
      cameraShakeSetting(other.cameraShakeSetting),
      mediator(other.mediator),
      testShakeIndex(other.testShakeIndex) {}

void GameCamera::Awake() {
    Injector::Inject(this);
    if (gameCam) gameCam->cullingMask = engine::LayerMask::GetMask(mainCamLayers);
    if (uiCam) uiCam->cullingMask = engine::LayerMask::GetMask({uiCamLayers});
    // The masks above are set for whichever camera exists, but fits and positions are recorded
    // only when both the game and background cameras are there.
    if (!gameCam || !bgCam) return;
    gameCamFit = gameCam->GetComponent<CameraFit>();
    bgCamFit = bgCam->GetComponent<CameraFit>();
    SwitchOff(gameCamFit);
    SwitchOff(bgCamFit);
    gameCamPos = gameCam->transform()->position();
    bgCamPos = bgCam->transform()->position();
    if (uiCam) {
        uiCamFit = uiCam->GetComponent<CameraFit>();
        SwitchOff(uiCamFit);
        uiCamPos = uiCam->transform()->position();
    }
}

void GameCamera::OnEnable() {
    if (mediator) mediator->Register(this);
}

void GameCamera::OnDisable() {
    if (mediator) mediator->Deregister(this);
    if (isShaking()) {
        // StopShake leaves the rig displaced and reports nothing, so both are dealt with here.
        StopShake();
        transform()->SetLocalPosition(homePosition_);
        transform()->SetLocalEulerAngles(homeRotation_.eulerAngles());
        if (mediator) mediator->OnShakeComplete();
    }
}

float GameCamera::DampingCurve(float x, float dampingPercent) {
    // With x at 0.5, damping 0 gives (1 - 0.25)^3, about 0.42, and damping 1 gives about 0.004, so
    // a higher value fades much sooner.
    const float c = std::clamp(x, 0.0f, 1.0f);
    const float d = std::clamp(dampingPercent, 0.0f, 1.0f);
    const float e = 2.0f + (0.25f - 2.0f) * d;
    return std::pow(1.0f - std::pow(c, e), 3.0f);
}

void GameCamera::StartShake(int32_t shakeType) {
    if (!cameraShakeSetting) {
        engine::Log::Warning(kOwner, "CAMERA SHAKE SETTING IS NULL!, Please setup shake setting.");
        if (mediator) mediator->OnShakeComplete();
        return;
    }
    if (shakeType < 0 || static_cast<size_t>(shakeType) >= cameraShakeSetting->setting.size()) {
        engine::Log::Error(kOwner, "shake type " + std::to_string(shakeType) + " is not in the shake table of " +
                                       std::to_string(cameraShakeSetting->setting.size()));
        if (mediator) mediator->OnShakeComplete();
        return;
    }
    // Home is taken only at rest. During a shake the rig is displaced, and saving that pose would
    // make it the new resting place.
    if (!isShaking()) {
        homePosition_ = transform()->localPosition();
        homeRotation_ = engine::Quaternion::Euler(transform()->localEulerAngles());
    }
    // StopShake resets the type to -1, so it must run before the new type is set.
    StopShake();
    shakingType_ = shakeType;
    currentShakeCoroutine = StartCoroutine(Shake(cameraShakeSetting->setting[shakeType].Data));
}

void GameCamera::StopShake() {
    if (currentShakeCoroutine) StopCoroutine(currentShakeCoroutine);
    currentShakeCoroutine = {};
    shakingType_ = -1;
}

const Korvane::ShakeSetting* GameCamera::shakingSetting() const {
    if (!isShaking() || !cameraShakeSetting || static_cast<size_t>(shakingType_) >= cameraShakeSetting->setting.size())
        return nullptr;
    return &cameraShakeSetting->setting[static_cast<size_t>(shakingType_)];
}

void GameCamera::TestShake() {
    if (cameraShakeSetting && testShakeIndex >= 0 &&
        static_cast<size_t>(testShakeIndex) < cameraShakeSetting->setting.size()) {
        StartShake(testShakeIndex);
        return;
    }
    engine::Log::Warning(kOwner, "Over CameraShakeSetting Length");
}

engine::Coroutine GameCamera::Shake(Korvane::ShakeData data) {
    engine::Transform* rig = transform();
    float completion = 0;
    float legProgress = 0;
    // Each leg adds half a turn, the first included, so starting half a turn back makes the first
    // leg head along data.angle when there is no noise.
    float direction = data.angle * kPi / 180.0f - kPi;
    engine::Vector3 previousWaypoint = homePosition_;
    engine::Vector3 currentWaypoint = homePosition_;
    float legLength = 0;
    float speed = 0;
    engine::Quaternion targetRotation = homeRotation_;
    engine::Quaternion previousRotation = homeRotation_;
    while (true) {
        if (legProgress >= 1 || completion == 0) {
            const float a = DampingCurve(completion, data.dampingPercent);
            // Half a turn sends the leg to the other side. Noise bends it: a draw of 0.75 with
            // noisePercent 0.5 adds 0.25 * 180 * 0.5 = 22.5 degrees.
            direction += (shakeRandom_.Value() - 0.5f) * kPi * data.noisePercent + kPi;
            const engine::Vector3 offset =
                engine::Vector3{std::cos(direction), std::sin(direction), 0} * (data.strength * a);
            // Once completion reaches 1, a is 0 and the waypoint is home itself. The leg after
            // that runs from home to home with length 0, which ends the loop.
            currentWaypoint = homePosition_ + offset;
            previousWaypoint = rig->localPosition();
            legLength = (currentWaypoint - previousWaypoint).magnitude();
            const float tiltLength = std::sqrt(offset.x * offset.x + offset.y * offset.y);
            // The length test avoids a division by zero. An offset straight up gives the x axis,
            // turned by 10 degrees times rotationPercent at full strength.
            const engine::Vector3 tiltAxis =
                tiltLength > 0 ? engine::Vector3{offset.y / tiltLength, offset.x / tiltLength, 0} : engine::Vector3{};
            targetRotation = homeRotation_ * engine::Quaternion::Euler(tiltAxis * (data.rotationPercent * a * 10.0f));
            previousRotation = engine::Quaternion::Euler(rig->localEulerAngles());
            speed = data.minSpeed + (data.maxSpeed - data.minSpeed) * a;
            legProgress = 0;
        }
        const float frame = engine::Time::deltaTime();
        completion = data.duration > 0 ? completion + frame / data.duration : 1.0f;
        // Speed is in units per second: a leg of 0.5 at speed 5 with frames of 0.02 seconds gains
        // 0.2 a frame and takes five.
        if (legLength > 0) legProgress += frame / legLength * speed;
        // Once faded, a leg that cannot move would never end: it arrives at once.
        if (completion >= 1 && !(speed > 0)) legProgress = 1;
        rig->SetLocalPosition(Lerp(previousWaypoint, currentWaypoint, legProgress));
        rig->SetLocalEulerAngles(
            engine::Quaternion::Slerp(previousRotation, targetRotation, legProgress).eulerAngles());
        co_yield nullptr;
        if (!(legLength > 0)) break;
    }
    rig->SetLocalEulerAngles(homeRotation_.eulerAngles());
    // Cleared before the report so a listener that starts a new shake from it finds the rig at
    // rest, and this ending does not wipe the new one's state.
    currentShakeCoroutine = {};
    shakingType_ = -1;
    if (mediator) mediator->OnShakeComplete();
}

void GameCamera::SetSubCamera(SubGameCameraView* subView) {
    // Both main cameras are required; the UI camera is optional and handled apart.
    if (!gameCam || !bgCam) return;
    if (subView) {
        auto lend = [](engine::Camera* rigCam, engine::Camera* subCam, engine::Vector3& recorded) {
            if (!rigCam || !subCam) return;
            rigCam->orthographicSize = subCam->orthographicSize;
            rigCam->transform()->SetPosition(subCam->transform()->position());
            recorded = rigCam->transform()->position();
        };
        lend(gameCam, subView->gameCam, gameCamPos);
        lend(bgCam, subView->bgCam, bgCamPos);
        if (uiCam) lend(uiCam, subView->uiCam, uiCamPos);
        return;
    }
    auto restore = [](engine::Camera* rigCam, const engine::Ref<CameraFit>& fit, const engine::Vector3& position) {
        if (fit) fit->Fit();
        rigCam->transform()->SetPosition(position);
    };
    restore(gameCam, gameCamFit, gameCamPos);
    restore(bgCam, bgCamFit, bgCamPos);
    if (uiCam) restore(uiCam, uiCamFit, uiCamPos);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::GameCamera, "Korvane.Slot.GameCamera") {
    using Korvane::Slot::GameCamera;
    // The registered name Shake calls TestShake, not the coroutine, and so plays entry
    // testShakeIndex.
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mainCamLayers", &GameCamera::mainCamLayers)
        .Field("uiCamLayers", &GameCamera::uiCamLayers)
        .Field("gameCam", &GameCamera::gameCam)
        .Field("bgCam", &GameCamera::bgCam)
        .Field("uiCam", &GameCamera::uiCam)
        .Field("cameraShakeSetting", &GameCamera::cameraShakeSetting)
        .Field("mediator", &GameCamera::mediator, {{"inject"}})
        .Field("testShakeIndex", &GameCamera::testShakeIndex)
        .Method("Shake", &GameCamera::TestShake);
}
