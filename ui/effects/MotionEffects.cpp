/*
 * Moves, turns and recolours the objects these components sit on, and edits line points. Some
 * components advance a little per frame or physics step; others start a tween or timer whose
 * callbacks do the work. Components that keep a tween or timer handle stop it in OnDestroy, and
 * the tween callbacks on images and transforms check a Ref before touching their target. Adding,
 * removing or shifting line points works on a list that is then written back whole.
 */
#include "ui/effects/MotionEffects.h"

#include "core/DebugEx.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"

#include <cmath>

using engine::Color;
using engine::Ref;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;

ENGINE_ENUM(RotationDirection, "RotationDirection", {{0, "Clockwise"}, {1, "CounterClockwise"}});
ENGINE_TYPE(Rotate, "Rotate") { type.Base<engine::Behaviour>(); }
ENGINE_TYPE(RoataObj, "RoataObj") { type.Base<engine::Behaviour>(); }
ENGINE_TYPE(RotateAroundCenter, "RotateAroundCenter") {
    type.Base<engine::Behaviour>().Field("center", &RotateAroundCenter::center).Field("speed", &RotateAroundCenter::speed);
}
ENGINE_TYPE(RotationLoopHandler, "RotationLoopHandler") {
    using R = RotationLoopHandler;
    type.Base<engine::Behaviour>()
        .Field("handlerSize", &R::handlerSize)
        .Field("centerPoint", &R::centerPoint)
        .Field("startPoint", &R::startPoint)
        .Field("direction", &R::direction)
        .Field("radius", &R::radius)
        .Field("speed", &R::speed)
        .Field("lockRotation", &R::lockRotation);
}
ENGINE_TYPE(RotationHandler, "RotationHandler") {
    using R = RotationHandler;
    type.Base<engine::Behaviour>()
        .Field("centerPoint", &R::centerPoint)
        .Field("startPoint", &R::startPoint)
        .Field("direction", &R::direction)
        .Field("duration", &R::duration)
        .Field("startRadius", &R::startRadius)
        .Field("finalRadius", &R::finalRadius)
        .Field("startSpeed", &R::startSpeed)
        .Field("finalSpeed", &R::finalSpeed)
        .Field("lockRotation", &R::lockRotation);
}
ENGINE_TYPE(LineCreator, "LineCreator") { type.Base<engine::Behaviour>(); }
ENGINE_TYPE(Moveline, "Moveline") {
    type.Base<engine::Behaviour>()
        .Field("moveAmount", &Moveline::moveAmount)
        .Method("GetPosition", &Moveline::GetPosition)
        .Method("MoveLinePlus", &Moveline::MoveLinePlus)
        .Method("MoveLineStruct", &Moveline::MoveLineStruct)
        .Method("ResetLine", &Moveline::ResetLine);
}
ENGINE_TYPE(AdLineChangeColor, "AdLineChangeColor") {
    type.Base<engine::Behaviour>()
        .Field("colors", &AdLineChangeColor::colors)
        .Field("nextDuration", &AdLineChangeColor::nextDuration)
        .Field("colorDuration", &AdLineChangeColor::colorDuration);
}
ENGINE_TYPE(TweenAlpha, "TweenAlpha") {
    type.Base<engine::Behaviour>()
        .Field("EndAlphaValue", &TweenAlpha::EndAlphaValue)
        .Field("loopCount", &TweenAlpha::loopCount)
        .Field("duration", &TweenAlpha::duration);
}

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Turns `p` about `center` in the xy plane; positive degrees turn counterclockwise.
Vector3 TurnXY(Vector3 p, Vector3 center, float degrees) {
    // Example: (2, 1) about (1, 1) by 90 degrees has offset (1, 0), which turns to (0, 1) and
    // gives (1, 2).
    const float a = degrees * kDegToRad;
    const float x = p.x - center.x, y = p.y - center.y;
    return {center.x + x * std::cos(a) - y * std::sin(a), center.y + x * std::sin(a) + y * std::cos(a), p.z};
}

// Rotating about (0, 0, 1) by a positive angle is counterclockwise seen from +z; a Clockwise
// handler still turns by the positive angle, the sign its settings are written for.
float Signed(RotationDirection direction, float degrees) { return direction == RotationDirection::Clockwise ? degrees : -degrees; }

// Moves `p` along its line from the centre until it is `radius` away: (3, 4, 0) about the origin
// with radius 10 becomes (6, 8, 0). The length includes z. A point exactly on the centre has no
// direction and is returned unchanged, which also avoids a division by zero.
Vector3 AtRadius(Vector3 p, Vector3 center, float radius) {
    const Vector3 d = p - center;
    const float length = d.magnitude();
    return length > 0 ? center + d * (radius / length) : p;
}

}  // namespace

void Rotate::Start() { angle = transform()->eulerAngles(); }

void Rotate::Update() {
    // The angle accumulates in the field and is not read back, so a rotation set elsewhere after
    // Start is overwritten here.
    angle.y += engine::Time::deltaTime() * 100;
    transform()->SetEulerAngles(angle);
}

void RoataObj::Start() {
    Ref<engine::Transform> target(transform());
    const Vector3 start = transform()->localEulerAngles();
    // The turn is added to the starting angles, and 360 looks the same as 0, so the restart shows
    // no jump.
    turn_ = Tweens::Value(0.0f, 360.0f, 60, [target, start](float z) {
                if (engine::Transform* live = target.Get()) live->SetLocalEulerAngles({start.x, start.y, start.z + z});
            })
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart);
}

void RoataObj::OnDestroy() {
    // The tween loops without end, so it has to be stopped here.
    if (turn_) turn_.Kill(false);
}

void RotateAroundCenter::Update() {
    engine::Transform* c = center.Get();
    if (!c) return;
    // `speed` is in degrees per second.
    const float a = speed * engine::Time::deltaTime() * kDegToRad;
    const Vector3 p = transform()->position();
    const Vector3 o = c->position();
    const float x = p.x - o.x, z = p.z - o.z;
    // About +y: x turns toward -z.
    transform()->SetPosition({o.x + x * std::cos(a) + z * std::sin(a), p.y, o.z - x * std::sin(a) + z * std::cos(a)});
    // The object turns by the same angle as it orbits, so it keeps the same side toward the
    // centre.
    Vector3 e = transform()->eulerAngles();
    e.y += speed * engine::Time::deltaTime();
    transform()->SetEulerAngles(e);
}

// The angles recorded here are the ones lockRotation restores at every step.
void RotationLoopHandler::OnEnable() {
    transform()->SetPosition(startPoint);
    orginaleEulerAngles = transform()->eulerAngles();
}

void RotationLoopHandler::FixedUpdate() {
    // Ten degrees per second for each unit of speed: with a 0.02 s step and speed 1, 0.2 degrees
    // per step.
    const float degrees = Signed(direction, engine::Time::fixedDeltaTime() * speed * 10);
    Vector3 p = TurnXY(transform()->position(), centerPoint, degrees);
    // Each step turns the current position, so the radius is set anew to stop rounding errors from
    // adding up. It also brings a startPoint off the circle onto it at the first step.
    transform()->SetPosition(AtRadius(p, centerPoint, std::fabs(radius)));
    Vector3 e = transform()->eulerAngles();
    e.z += degrees;
    transform()->SetEulerAngles(lockRotation ? orginaleEulerAngles : e);
}

void RotationHandler::OnEnable() {
    transform()->SetPosition(startPoint);
    orginaleEulerAngles = transform()->eulerAngles();
    Play();
}

// Restarts the orbit from startPoint. The running tween is killed first, otherwise two tweens
// would both call Step. The locked angles are not recorded again, as only OnEnable does that.
void RotationHandler::Play() {
    if (currentAnimation) currentAnimation.Kill(false);
    transform()->SetPosition(startPoint);
    currentAnimation = Tweens::Value(0.0f, 1.0f, duration, engine::WeakBind(this, &RotationHandler::Step));
}

void RotationHandler::Step(float v) {
    // The blend between start and final values is held to 0..1, while the curves are evaluated at
    // the raw `v`.
    const float t = std::max(0.0f, std::min(1.0f, v));
    // Degrees for this one call, not per second, so the total turn depends on how often the tween
    // updates. With speeds 1 and 3, v = 0.5 and a curve value of 1, it turns 2 degrees.
    const float degrees = Signed(direction, (startSpeed + (finalSpeed - startSpeed) * t) * speedCruve.Evaluate(v));
    Vector3 p = TurnXY(transform()->position(), centerPoint, degrees);
    const float r = (startRadius + (finalRadius - startRadius) * t) * radiusCruve.Evaluate(v);
    transform()->SetPosition(AtRadius(p, centerPoint, r));
    Vector3 e = transform()->eulerAngles();
    e.z += degrees;
    transform()->SetEulerAngles(lockRotation ? orginaleEulerAngles : e);
}

void RotationHandler::OnDestroy() {
    if (currentAnimation) currentAnimation.Kill(false);
}

// Finds the renderer on first use and sets its widths only then. When none is found the result is
// null and the next call looks again, so callers check it.
engine::LineRenderer* LineCreator::lineRenderer() {
    if (!_lineRenderer) {
        _lineRenderer = GetComponent<engine::LineRenderer>();
        if (engine::LineRenderer* line = _lineRenderer.Get()) {
            line->startWidth = 0.1f;
            line->endWidth = 0.1f;
        }
    }
    return _lineRenderer.Get();
}

void LineCreator::AddPoint(Vector3 position) {
    DebugEx::Log("AddPoint : ", position.x, ", ", position.y, ", ", position.z);
    engine::LineRenderer* line = lineRenderer();
    if (!line) return;
    // The existing points are read back first because SetPositions receives the complete list.
    std::vector<Vector3> points;
    for (int32_t i = 0; i < line->positionCount(); ++i) points.push_back(line->GetPosition(i));
    points.push_back(position);
    line->SetPositions(std::move(points));
}

void LineCreator::SetDragingPosition(Vector3 position) {
    engine::LineRenderer* line = lineRenderer();
    // Only the last point follows the drag, so AddPoint has to come first; on an empty line
    // nothing moves.
    if (line && line->positionCount() > 0) line->SetPosition(line->positionCount() - 1, position);
}

void LineCreator::RemoveLastPoint() {
    engine::LineRenderer* line = lineRenderer();
    if (!line || line->positionCount() == 0) return;
    std::vector<Vector3> points;
    // Stops one short of the end: of three points, 0 and 1 are kept.
    for (int32_t i = 0; i + 1 < line->positionCount(); ++i) points.push_back(line->GetPosition(i));
    line->SetPositions(std::move(points));
}

// Takes the snapshot that Shift and ResetLine work from. Calling it after a shift makes the
// shifted line the new reset state.
void Moveline::GetPosition() {
    lr = GetComponent<engine::LineRenderer>();
    // Set before the lookup, so Shift stays blocked if no line is found.
    m_hasLine = "NO";
    engine::LineRenderer* line = lr.Get();
    if (!line) return;
    positions.clear();
    for (int32_t i = 0; i < line->positionCount(); ++i) positions.push_back(line->GetPosition(i));
    reserPositions = positions;
    m_hasLine = "true";
}

void Moveline::Shift(float dy) {
    engine::LineRenderer* line = lr.Get();
    if (!line || m_hasLine != "true") return;
    // Shifts add up in `positions`; points changed directly on the renderer since the snapshot are
    // overwritten.
    for (Vector3& p : positions) p.y += dy;
    line->SetPositions(positions);
}

void Moveline::ResetLine() {
    engine::LineRenderer* line = lr.Get();
    if (!line) return;
    line->SetPositions(reserPositions);
    // Without this the next Shift would continue from the moved points.
    positions = reserPositions;
    DebugEx::Log("Reset");
}

void AdLineChangeColor::Start() {
    line = GetComponent<engine::Image>();
    StartTimer();
}

// Runs a countdown that triggers a colour change at each interval. On completion it calls itself,
// which puts a new countdown in timer_, so the cycle continues until OnDestroy removes the current
// one.
void AdLineChangeColor::StartTimer() {
    timer_ = TimerEx::Countdown(20);
    timer_->OnInterval(nextDuration, TimerEx::TimerCallback(engine::WeakBind(
                                         this, [](AdLineChangeColor& live, float) { live.TransformColor(); })));
    timer_->OnCompleted(
        TimerEx::TimerCallback(engine::WeakBind(this, [](AdLineChangeColor& live, float) { live.StartTimer(); })));
    timer_->Start(nextDuration);
}

void AdLineChangeColor::OnDestroy() {
    if (timer_) timer_->Remove();
    if (tween_) tween_.Kill(false);
}

// Without an image it returns before using `done`, so a chained step does not run either.
void AdLineChangeColor::ColorTo(Color target, float seconds, std::function<void()> done) {
    engine::Image* image = line.Get();
    if (!image) return;
    Ref<engine::Image> ref(image);
    tween_ = Tweens::To([ref] { return ref ? ref->color() : Color(); },
                        [ref](const Color& c) {
                            if (engine::Image* live = ref.Get()) live->SetColor(c);
                        },
                        target, seconds);
    if (done) tween_.OnComplete(std::move(done));
}

// First part of a change: 30% of colorDuration goes to white, and its completion starts the
// remaining 70% toward the next colour. With colorDuration 1 that is 0.3 s and 0.7 s.
void AdLineChangeColor::TransformColor() {
    ColorTo(Color::white(), 0.3f * colorDuration, engine::WeakBind(this, &AdLineChangeColor::TransformtTargetColor));
}

void AdLineChangeColor::TransformtTargetColor() {
    if (colors.empty()) return;
    // The index advances before it is used, so three colours starting at index 0 show as 1, 2, 0.
    // With an empty list the image stays white.
    colorIndex = colorIndex + 1 < static_cast<int32_t>(colors.size()) ? colorIndex + 1 : 0;
    ColorTo(colors[static_cast<size_t>(colorIndex)], 0.7f * colorDuration, {});
}

// Applies the current colour at once, without a tween. The index is checked because both it and
// the list are public and can change separately.
void AdLineChangeColor::SwitchColor() {
    if (engine::Image* image = line.Get(); image && colorIndex >= 0 && static_cast<size_t>(colorIndex) < colors.size())
        image->SetColor(colors[static_cast<size_t>(colorIndex)]);
}

void TweenAlpha::Start() {
    // The images are collected once, so ones added later are not faded.
    for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(false)) {
        Ref<engine::Image> ref(image);
        Tweens::To([ref] { return ref ? ref->color().a : 0.0f; },
                   [ref](float a) {
                       if (engine::Image* live = ref.Get()) {
                           // The colour is read again at every step, so only alpha changes and a
                           // tint set elsewhere is kept.
                           Color c = live->color();
                           c.a = a;
                           live->SetColor(c);
                       }
                   },
                   EndAlphaValue, duration)
            .SetLoops(loopCount, loopType);
    }
}
