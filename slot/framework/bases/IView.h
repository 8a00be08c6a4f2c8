#pragma once

namespace Korvane {

// Marks the scene components that draw a slot game; each knows only its mediator.
class IView {
public:
    virtual ~IView() = default;
};

}  // namespace Korvane
