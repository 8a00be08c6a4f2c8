#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Vector.h"

// A scene's fixed coin show from its own node, for buttons and animation events: nothing is
// credited.
class GetCoinFXLuncher : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> endPos;
    engine::Vector2 turnDir{};

    GetCoinFXLuncher() = default;
    GetCoinFXLuncher(const GetCoinFXLuncher& other) = default;

    // 50,000 from this node to the credit.
    void PlayCollectCoin();
    // 1,000 from this node to endPos, bent by turnDir.
    void PlayCollectCoin2();
};
