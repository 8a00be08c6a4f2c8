#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/reflect/Any.h"
#include "ui/core/PanelBase.h"

// A panel of a fixed kind that shows its template as laid out. A feature's panel starts from it
// and overrides `Init` once it fills itself from its data.
template <PanelType Kind>
class PlainPanel : public PanelBase {
public:
    PanelType Type() const override { return Kind; }

    engine::Coroutine Init(::PopType popType, engine::ObjectArray) override {
        PopType = popType;
        Hide();
        Show();
        co_return;
    }
};
