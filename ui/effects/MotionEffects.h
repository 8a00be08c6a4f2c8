#pragma once

#include "core/timer/TimerEx.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/object/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Vector.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

// Spins about the world y axis at 100 degrees a second.
class Rotate : public engine::Behaviour {
public:
    engine::Vector3 angle;
    Rotate() = default;
    Rotate(const Rotate& other) = default;

protected:
    void Start() override;
    void Update() override;
};

// Turns once about its local z axis every 60 seconds, forever.
class RoataObj : public engine::Behaviour {
public:
    RoataObj() = default;
    RoataObj(const RoataObj& other) : Behaviour(other) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Tween turn_;
};

// Orbits a centre object about the world up axis (these objects are not rotated).
class RotateAroundCenter : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> center;
    float speed = 5;
    RotateAroundCenter() = default;
    RotateAroundCenter(const RotateAroundCenter& other) = default;

protected:
    void Update() override;
};

enum class RotationDirection { Clockwise = 0, CounterClockwise = 1 };

// An endless orbit in the xy plane around a point at a fixed radius, per physics step.
class RotationLoopHandler : public engine::Behaviour {
public:
    float handlerSize = 0.2f;
    engine::Vector3 centerPoint{0, 0, 1};
    engine::Vector3 startPoint{1, 1, 1};
    RotationDirection direction = RotationDirection::Clockwise;
    float radius = 1;
    float speed = 1;
    bool lockRotation = false;

    RotationLoopHandler() = default;
    RotationLoopHandler(const RotationLoopHandler& other) = default;

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    engine::Vector3 orginaleEulerAngles;
};

// One tweened orbit around a point, with curves shaping its speed (degrees per update) and radius.
class RotationHandler : public engine::Behaviour {
public:
    float handlerSize = 0.2f;
    engine::Vector3 centerPoint{0, 0, 1};
    engine::Vector3 startPoint{1, 1, 1};
    RotationDirection direction = RotationDirection::Clockwise;
    float duration = 0;
    float startRadius = 0;
    float finalRadius = 0;
    engine::AnimationCurve radiusCruve = engine::AnimationCurve::Constant(0, 1, 1);
    float startSpeed = 1;
    float finalSpeed = 1;
    engine::AnimationCurve speedCruve = engine::AnimationCurve::Constant(0, 1, 1);
    bool lockRotation = false;

    RotationHandler() = default;
    RotationHandler(const RotationHandler& other)
        : Behaviour(other), handlerSize(other.handlerSize), centerPoint(other.centerPoint), startPoint(other.startPoint),
          direction(other.direction), duration(other.duration), startRadius(other.startRadius), finalRadius(other.finalRadius),
          radiusCruve(other.radiusCruve), startSpeed(other.startSpeed), finalSpeed(other.finalSpeed), speedCruve(other.speedCruve),
          lockRotation(other.lockRotation) {}

    void Play();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Step(float v);
    engine::Tween currentAnimation;
    engine::Vector3 orginaleEulerAngles;
};

// Builds a line point by point while dragging.
class LineCreator : public engine::Behaviour {
public:
    LineCreator() = default;
    LineCreator(const LineCreator& other) : Behaviour(other) {}

    engine::LineRenderer* lineRenderer();
    void AddPoint(engine::Vector3 position);
    void SetDragingPosition(engine::Vector3 position);
    void RemoveLastPoint();

private:
    engine::Ref<engine::LineRenderer> _lineRenderer;
};

// Moves every point of a line up or down and puts them back.
class Moveline : public engine::Behaviour {
public:
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> reserPositions;
    float moveAmount = 0;
    std::string m_hasLine;

    Moveline() = default;
    Moveline(const Moveline& other) : Behaviour(other), moveAmount(other.moveAmount) {}

    void GetPosition();
    void MoveLinePlus() { Shift(moveAmount); }
    void MoveLineStruct() { Shift(-moveAmount); }
    void ResetLine();

private:
    void Shift(float dy);
    engine::Ref<engine::LineRenderer> lr;
};

// Cycles an image's colour through a list, passing through white, every `nextDuration` seconds.
class AdLineChangeColor : public engine::Behaviour {
public:
    std::vector<engine::Color> colors;
    float nextDuration = 5;
    float colorDuration = 1;
    int32_t colorIndex = 0;

    AdLineChangeColor() = default;
    AdLineChangeColor(const AdLineChangeColor& other)
        : Behaviour(other), colors(other.colors), nextDuration(other.nextDuration), colorDuration(other.colorDuration) {}

    void TransformColor();
    void TransformtTargetColor();
    void SwitchColor();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void StartTimer();
    void ColorTo(engine::Color target, float seconds, std::function<void()> done);
    engine::Ref<engine::Image> line;
    std::shared_ptr<TimerEx::ITimer> timer_;
    engine::Tween tween_;
};

// Fades every active image under the object to an alpha, looping.
class TweenAlpha : public engine::Behaviour {
public:
    float EndAlphaValue = 0;
    int32_t loopCount = -1;
    float duration = 0.5f;
    engine::LoopType loopType = engine::LoopType::Yoyo;

    TweenAlpha() = default;
    TweenAlpha(const TweenAlpha& other) = default;

protected:
    void Start() override;
};
