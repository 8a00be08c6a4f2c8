#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <vector>

namespace Korvane::Slot::Sabrethil {

// The symbol objects of one reel, kept upright inside the reel when it turns.
class FreeSingleReverseReelView : public engine::Behaviour {
public:
    static constexpr float kShiftX = 2.37f;
    static constexpr float kShiftY = 2.3f;

    std::vector<engine::Ref<engine::GameObject>> symbols;

    FreeSingleReverseReelView() = default;
    FreeSingleReverseReelView(const FreeSingleReverseReelView&) = default;

    void OnSingleReelViewReverse();
    void OnSingleReelViewPositive();

private:
    void Place(float angle, float dx, float dy);
};

}  // namespace Korvane::Slot::Sabrethil
