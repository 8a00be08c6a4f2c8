/*
 * Slides a row of items by one slot per OnNext call. Start splits the list into visible items and
 * a waiting one; Step animates them through MoveTween and ScaleTween coroutines, waits for all of
 * these and only then rotates the references. _canChange is the gate for presses: Start opens it
 * and a step keeps it closed while it runs.
 */
#include "tools/dev/demos/ChangePageRectDemo.h"

#include "core/DebugEx.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr const char* kChangePageRectDemoLog = "ChangePageRectDemo";
constexpr size_t kFewestItems = 5;
}  // namespace

void ChangePageRectDemo::Start() {
    engine::Tweens::SetCapacity(200, 10);
    // Step reads slot kFocusSlot + 1 = 3, so it needs four visible items besides the waiting one.
    // Returning here leaves _canChange false, and OnNext then does nothing.
    if (item.size() < kFewestItems) {
        engine::Log::Error(kChangePageRectDemoLog,
                           "the carousel needs at least five items, four slots and one waiting");
        return;
    }
    _currentObjs.assign(item.begin(), item.end() - 1);
    _readyObj = item.back();
    if (engine::Transform* focus = _currentObjs[kFocusSlot].Get())
        focus->SetLocalScale({kFocusScale, kFocusScale, kFocusScale});
    _canChange = true;
}

void ChangePageRectDemo::OnNext() {
    if (!_canChange) return;
    _canChange = false;
    // On this component, so that the step stops with it rather than reach a gone carousel.
    StartCoroutine(Step());
}

void ChangePageRectDemo::OnLast() { _canChange = false; }

engine::Coroutine ChangePageRectDemo::Step() {
    std::vector<engine::CoroutineHandle> moves;
    for (const engine::Ref<engine::Transform>& visible : _currentObjs) {
        const engine::Vector3 at = visible ? visible->localPosition() : engine::Vector3();
        // The target has y and z at 0, so each item also ends on the row's axis. An unset
        // reference gets a placeholder position, and MoveTween returns at once for it.
        moves.push_back(StartCoroutine(MoveTween(visible, at, {at.x - kStep, 0, 0})));
    }
    const engine::Vector3 one{1, 1, 1};
    const engine::Vector3 focus{kFocusScale, kFocusScale, kFocusScale};
    // Slots still have their old numbering here: the item in slot 2 shrinks while the one in slot
    // 3 slides into focus and grows.
    moves.push_back(StartCoroutine(ScaleTween(_currentObjs[kFocusSlot], focus, one)));
    moves.push_back(StartCoroutine(ScaleTween(_currentObjs[kFocusSlot + 1], one, focus)));
    // The waiting item is placed at 3 * 350 = 1050 and slides to 700, wherever it stood before.
    moves.push_back(StartCoroutine(MoveTween(_readyObj, {3 * kStep, 0, 0}, {2 * kStep, 0, 0})));
    DebugEx::LogWarning("start");
    // The moves already run side by side, so waiting for them in turn takes only as long as the
    // slowest. Finished ones are skipped.
    for (const engine::CoroutineHandle& move : moves)
        if (move.IsRunning()) co_yield move;
    DebugEx::LogWarning("Completion");
    // Visible A B C D with E waiting becomes B C D E with A waiting. The first reference is copied
    // before the erase removes it.
    const engine::Ref<engine::Transform> first = _currentObjs.front();
    _currentObjs.erase(_currentObjs.begin());
    _currentObjs.push_back(_readyObj);
    _readyObj = first;
    _canChange = true;
}

// Arguments are taken by value because the coroutine outlives the caller's temporaries; by value
// they live in its own frame.
engine::Coroutine ChangePageRectDemo::MoveTween(engine::Ref<engine::Transform> target, engine::Vector3 oldPos,
                                                engine::Vector3 targetPos) {
    if (!target) co_return;
    target->SetLocalPosition(oldPos);
    engine::Tween tween = engine::TweenLocalMove(target.Get(), targetPos, duration);
    co_yield engine::WaitUntil([tween] { return !tween.IsActive(); });
}

engine::Coroutine ChangePageRectDemo::ScaleTween(engine::Ref<engine::Transform> target, engine::Vector3 oldScale,
                                                 engine::Vector3 targetScale) {
    if (!target) co_return;
    target->SetLocalScale(oldScale);
    engine::Tween tween = engine::TweenScale(target.Get(), targetScale, duration);
    co_yield engine::WaitUntil([tween] { return !tween.IsActive(); });
}

ENGINE_TYPE(ChangePageRectDemo, "ChangePageRectDemo") {
    type.Base<engine::Behaviour>()
        .Field("duration", &ChangePageRectDemo::duration)
        .Method("OnNext", &ChangePageRectDemo::OnNext)
        .Method("OnLast", &ChangePageRectDemo::OnLast);
}
