#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Any.h"

// A panel the UI manager makes from a template, shows and hides. The data arrays mean what each
// subclass says; all may be empty.
class UIPanel : public engine::Behaviour {
public:
    UIPanel() = default;
    UIPanel(const UIPanel& other) : Behaviour(other) {}

    virtual void Initial(const engine::ObjectArray& initData);
    virtual engine::Coroutine Show(engine::ObjectArray showData);
    virtual engine::Coroutine Hide(engine::ObjectArray hideData);
    virtual void Remove() {}
    virtual void OnAppPasue() {}
    virtual void OnAppRestore() {}

    // Waits until a subclass sets `_waitingBreak`.
    engine::Coroutine Waiting();

protected:
    bool _waitingBreak = false;
};
