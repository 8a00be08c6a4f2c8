#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

#include <cstdint>

// A multiplier of the collection bar that the bets have not reached yet.
class SingleNotArrivalMultiple : public engine::Behaviour {
public:
    engine::Ref<engine::Text> multipleText;

    SingleNotArrivalMultiple() = default;
    SingleNotArrivalMultiple(const SingleNotArrivalMultiple& other) = default;

    void SetNotArrivalMultiple(int32_t multiple);
    void Show();
    void Hide();
};
