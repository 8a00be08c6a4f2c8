#pragma once

#include "ui/core/UITopController.h"

namespace Korvane::Bingo::Common {

// The top bar: moves aside with the bonus scene, 1600 units along its own x axis.
class UITopController : public ::UITopController {
public:
    UITopController() = default;
    UITopController(const UITopController& other) = default;

protected:
    engine::Vector3 SecondScenePosition() const override;
};

}  // namespace Korvane::Bingo::Common
