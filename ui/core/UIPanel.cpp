/*
 * Supplies the plain panel behaviour, which switches the game object on and off at once, without
 * animation.
 */
#include "ui/core/UIPanel.h"

#include "engine/reflect/TypeBuilder.h"

ENGINE_TYPE(UIPanel, "UIPanel") { type.Base<engine::Behaviour>(); }

void UIPanel::Initial(const engine::ObjectArray&) { gameObject()->SetActive(false); }

engine::Coroutine UIPanel::Show(engine::ObjectArray) {
    gameObject()->SetActive(true);
    co_return;
}

engine::Coroutine UIPanel::Hide(engine::ObjectArray) {
    gameObject()->SetActive(false);
    co_return;
}

engine::Coroutine UIPanel::Waiting() {
    // A break set before the wait began does not count.
    _waitingBreak = false;
    while (!_waitingBreak) co_yield nullptr;
}
