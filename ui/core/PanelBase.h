#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Any.h"
#include "ui/core/PanelTypes.h"

// The base of every lobby panel the panel manager opens from a bundle template.
class PanelBase : public engine::Behaviour {
public:
    ::PopType PopType = ::PopType::None;

    PanelBase() = default;
    PanelBase(const PanelBase& other) : Behaviour(other), PopType(other.PopType) {}

    // The panel's own kind, its registry key.
    virtual PanelType Type() const = 0;
    // Called once after the copy is made: store the flow, hide, fill from `objs`, show.
    virtual engine::Coroutine Init(::PopType popType, engine::ObjectArray objs) = 0;
    // Destroys the panel, hands its entry back and, for a flow, starts the flow's next item.
    // Overrides call the base at their end.
    virtual void OnClose();

    void Show();
    void Hide();
};
