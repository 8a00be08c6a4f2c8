#pragma once

#include "slot/games/Zellarine/AnimatedShowPart.h"

#include <memory>

namespace Korvane::Slot::Zellarine {

class HugeBirdMediator;

// The huge fire bird that flies once a free game when the middle reels are covered.
class HugeBirdView : public AnimatedShowPart {
public:
    static constexpr const char* HUGE_BIRD_STATE = "Free_SymbolWWBig";

    std::shared_ptr<HugeBirdMediator> mediator;  // injected

    HugeBirdView() = default;
    HugeBirdView(const HugeBirdView&) = default;

    void PlayHugeBirdAnimation();
    // Animation call.
    void StopHugeBirdsAnimation();
    void Show();
    void Hide();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot::Zellarine
