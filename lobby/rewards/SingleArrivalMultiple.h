#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>

// A multiplier of the collection bar that the bets have reached.
class SingleArrivalMultiple : public engine::Behaviour {
public:
    engine::Ref<engine::Text> multipleText, multipleShadowText;

    SingleArrivalMultiple() = default;
    SingleArrivalMultiple(const SingleArrivalMultiple& other) = default;

    void SetArrivalMultiple(int32_t multiple);
    void Show();
    void Hide();
};
