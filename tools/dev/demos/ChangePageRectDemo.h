#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Vector.h"

#include <vector>

// A carousel of items that slides one step to the left per press: the item entering the focus
// slot grows, the one leaving it shrinks, and the waiting item comes in from the right.
class ChangePageRectDemo : public engine::Behaviour {
public:
    static constexpr float kStep = 350;
    static constexpr float kFocusScale = 1.2f;
    static constexpr size_t kFocusSlot = 2;

    // All but the last are the visible items in slot order; the last waits. At least five.
    std::vector<engine::Ref<engine::Transform>> item;
    float duration = 2.3f;

    const std::vector<engine::Ref<engine::Transform>>& currentObjs() const { return _currentObjs; }
    const engine::Ref<engine::Transform>& readyObj() const { return _readyObj; }
    bool canChange() const { return _canChange; }

    void OnNext();
    // Stops the carousel: it takes no further step.
    void OnLast();
    engine::Coroutine MoveTween(engine::Ref<engine::Transform> target, engine::Vector3 oldPos,
                                engine::Vector3 targetPos);
    engine::Coroutine ScaleTween(engine::Ref<engine::Transform> target, engine::Vector3 oldScale,
                                 engine::Vector3 targetScale);

protected:
    void Start() override;

private:
    engine::Coroutine Step();

    std::vector<engine::Ref<engine::Transform>> _currentObjs;
    engine::Ref<engine::Transform> _readyObj;
    bool _canChange = false;
};
