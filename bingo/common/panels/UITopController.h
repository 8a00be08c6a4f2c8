#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"

#include <cstdint>

namespace Korvane::Bingo::Common {

// The top bar: moves aside with the bonus scene, 1600 units along its own x axis.
class UITopController : public engine::Behaviour {
public:
    engine::Vector3 m_OriPosition;

    UITopController() = default;
    UITopController(const UITopController& other) = default;

    void ResetPosition();
    // 0 the main game, 1 the bonus game; other scenes leave the bar.
    void SetScene(int32_t iScene);

protected:
    void Start() override;
};

}  // namespace Korvane::Bingo::Common
