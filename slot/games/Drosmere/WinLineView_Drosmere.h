#pragma once

#include "slot/framework/protocol/HitPatterns.h"
#include "slot/framework/win/WinLineView.h"
#include "slot/games/Drosmere/WinViewMediator_Drosmere.h"

#include <cstdint>
#include <memory>

namespace Korvane::Slot::Drosmere {

// The line-win cycle: each shown win also shows or hides the multiplier feature object, or asks
// for the x32 effect.
class WinLineView_Drosmere : public WinLineView {
public:
    static constexpr const char* RESPIN_TRIGGER = Protocol::SpecialHitInfo::reSpin_01;
    static constexpr int32_t WILD_WIN_IDS = 17;  // from here on the ids are the wilds' win ids

    std::shared_ptr<WinViewMediator_Drosmere> newmediator;  // injected

    WinLineView_Drosmere() = default;
    WinLineView_Drosmere(const WinLineView_Drosmere&) = default;

    void DoShowWinRecurring() override;
    void TriggerScatterComplete() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvane::Slot::Drosmere
