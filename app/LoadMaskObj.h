#pragma once

#include "engine/object/Behaviour.h"

#include <cstdint>
#include <string>

// An input-blocking mask shown while any of its users still holds it.
class LoadMaskObj : public engine::Behaviour {
public:
    LoadMaskObj() = default;
    LoadMaskObj(const LoadMaskObj& other) : Behaviour(other) {}

    void Show();
    // A hide without a matching show hides the mask and leaves the count at 0.
    void Hide();
    void ForceHide();
    int32_t Count() const { return _count; }

protected:
    void Awake() override { _count = 0; }

private:
    int32_t _count = 0;
};
